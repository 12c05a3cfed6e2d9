#include "content/bundles/bundle_catalogue.h"

#include "base/log.h"
#include "content/content_lists.h"
#include "content/downloads/file_download.h"
#include "core/json.h"
#include "core/packer.h"
#include "core/parse.h"
#include "core/strings.h"
#include "platform/assets/bundle.h"
#include "platform/scene/time.h"

#include <regex>

namespace kelm {
namespace {

/// The card id of a card bundle's name: every ".cask" taken out, then every character that `CARD_REGEX`
/// matches, and the digits left read in order; 0 when there are none or they do not fit.
u32 CardIdOf(string bundleName) {
    const string_view extension = AssetBundleConst::ASSETBUNDLE_EXTENSION;
    for (size_t at; (at = bundleName.find(extension)) != string::npos;)
        bundleName.erase(at, extension.size());
    static const std::regex notADigit{string(BundleCatalogue::CARD_REGEX)};
    return ParseOr<u32>(std::regex_replace(bundleName, notADigit, ""));
}

/// Names and keys compare ignoring case in every script, not only in the Latin letters: by their capitals,
/// one code point at a time, so that a sign that only lowers to a letter (the Kelvin sign) stays apart.
string FoldCase(string_view text) {
    return ToUpperInAnyScript(text);
}

} // namespace

AssetBundleRequest::AssetBundleRequest(Ptr<Object> asset)
    : m_asset(std::move(asset)), m_frame(Time::FrameCount()) {}

bool AssetBundleRequest::IsDone() const {
    return Time::FrameCount() > m_frame;
}

Ptr<AssetBundleRequest> AssetBundleData::LoadAsset(string_view path, AssetKind kind) const {
    return IsDone() ? New<AssetBundleRequest>(LoadAssetSync(path, kind)) : nullptr;
}

Ptr<Object> AssetBundleData::LoadAssetSync(string_view path, AssetKind kind) const {
    Ptr<Object> asset;
    if (IsDone() && AssetBundle->Contains(Assets::FileKey(path)))
        Guarded(
            AssetBundleName, [&] { asset = Assets::Load(path, *kind.Type, kind.Decode); }, LogLevel::Warning);
    return asset;
}

string AssetBundleData::ToString() const {
    return JsonManager::ToIndentJson(*this);
}

bool AssetBundleData::IsIn(AssetBundleDownloadGroup group) const {
    return DlGroup == AssetBundleDownloadGroup_Extensions::ToLower(group);
}

void AssetBundleData::Unload(bool) {
    if (AssetBundle) Assets::Unmount(std::exchange(AssetBundle, {}));
}

void BundleCatalogue::Read(const Bytes& packedList, string_view basePath) {
    const auto list = JsonManager::FromJson<JsonAssetBundleSettingLineData>(Packer::UnpackText(packedList));
    if (!list.Rows) Throw(ErrorKind::InvalidData, "it has no rows");

    const string cardGroup = AssetBundleUnloadGroup_Extensions::ToLower(AssetBundleUnloadGroup::CARD);
    for (const AssetBundleSettingLineData& row : *list.Rows) {
        const string& name = row.mAssetBundleName;
        if (name.find('\0') != string::npos) Throw(ErrorKind::InvalidData, "\"{}\" is no bundle name", name);
        if (!m_names.contains(name)) {
            // A name that leads out of the base, or is an address of its own, fails here.
            string address = JoinAddress(basePath, name);
            m_names.insert(name);
            const string& group = row.mUnloadGroupName;
            const auto data = New<AssetBundleData>(AssetBundleData{
                name, row.mDLGroupName, group, std::move(address), row.mFileSize, nullptr, false, 0});
            m_bundleIndex.emplace(FoldCase(name), mAssetBundleDataList.size());
            mAssetBundleDataList.push_back(data);
            if (IsUnloadGroup(group)) mUnloadGroupTable[group].push_back(data);
            if (group == cardGroup && (data->Param = CardIdOf(name)) != 0)
                mCardAssetBundleList.push_back(data);
        }
        m_assetIndex.emplace(FoldCase(row.mKey), mInAssetDataList.size());
        mInAssetDataList.push_back({name, row.mAssetPath, row.mKey});
    }
}

void BundleCatalogue::Clear() {
    mCardAssetBundleList.clear();
    for (auto& [group, bundles] : mUnloadGroupTable) bundles.clear();
    mUnloadGroupTable.clear();
    for (const Ptr<AssetBundleData>& data : mAssetBundleDataList) data->Unload(true);
    mAssetBundleDataList.clear();
    m_names.clear();
    m_bundleIndex.clear();
    mInAssetDataList.clear();
    m_assetIndex.clear();
}

Ptr<AssetBundleData> BundleCatalogue::GetAssetBundleData(string_view name) const {
    const auto found = m_bundleIndex.find(FoldCase(name));
    return found == m_bundleIndex.end() ? nullptr : mAssetBundleDataList[found->second];
}

const AssetBundleAccesor::InAssetData* BundleCatalogue::GetInAssetData(string_view key) const {
    const auto found = m_assetIndex.find(FoldCase(key));
    return found == m_assetIndex.end() ? nullptr : &mInAssetDataList[found->second];
}

const List<Ptr<AssetBundleData>>& BundleCatalogue::BundlesOfUnloadGroup(string_view groupName) const {
    static const List<Ptr<AssetBundleData>> none;
    const auto found = mUnloadGroupTable.find(groupName);
    return found == mUnloadGroupTable.end() ? none : found->second;
}

bool BundleCatalogue::IsUnloadGroup(string_view groupName) {
    return !IsNullOrWhiteSpace(groupName) && groupName != "none";
}

List<string> BundleCatalogue::BundlesOf(const List<string>& keys) const {
    List<string> folded;
    for (const string& key : keys) folded.push_back(FoldCase(key));
    List<string> names;
    for (const AssetBundleAccesor::InAssetData& asset : mInAssetDataList) {
        const bool isAsked = std::ranges::find(folded, FoldCase(asset.Key)) != folded.end();
        if (isAsked && std::ranges::find(names, asset.AssetBundleName) == names.end())
            names.push_back(asset.AssetBundleName);
    }
    return names;
}

} // namespace kelm
