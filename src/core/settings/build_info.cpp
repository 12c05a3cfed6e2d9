#include "core/settings/build_info.h"

#include "core/format.h"
#include "core/kelm_utils.h"
#include "core/regex.h"
#include "core/strings.h"
#include "platform/assets/assets.h"

namespace kelm {

BuildInfo::BuildInfo(string_view stamp) : IsValid(IsNotNullOrWhiteSpace(stamp)) {
    List<string> fields = Split(stamp, "\u3000");
    fields.resize(6);
    JobName = fields[0];
    BuildDate = Regex("(.*)-(.*)-(.*)_(.*)-(.*)-(.*)").Replace(fields[1], "$1/$2/$3 $4:$5:$6");
    BuildNumber = fields[2];
    SvnRevision = fields[3];
    Symbols = fields[5];
}

BuildInfo BuildInfo::Current() {
    constexpr string_view PATH = "Config/BuildInfo.txt";
    return BuildInfo(Assets::Exists(PATH) ? Trim(AsText(Assets::Read(PATH)), "\r\n") : "");
}

string BuildInfo::ToString() const {
    string text;
    if (IsValid) {
        text = fmt::format("ジョブ名：{}\nビルド番号：{}\nビルド日時：{}\nリビジョン番号：{}\n", JobName,
                           BuildNumber, BuildDate, SvnRevision);
        text += fmt::format("Bundle Identifier：{}\n{}\n{}\nSymbols：\n", BUNDLE_IDENTIFIER,
                            KelmUtils::IsNativeBuild() ? "Native build" : "",
                            Contains(Symbols, "USE_INTERNAL") ? "内包版" : "リソースDL版");
        for (const auto& symbol : Split(Symbols, ';')) text += fmt::format("    {}\n", symbol);
    }
    return text + fmt::format("Kelm platform：{0}\nアプリバージョン：{0}", APP_VERSION);
}

} // namespace kelm
