/*
 * Splits a build stamp into named fields and lays them out as a text report, which shrinks to the
 * platform and application versions when the stamp is blank.
 */
#include "core/settings/build_info.h"

#include "core/format.h"
#include "core/kelm_utils.h"
#include "core/regex.h"
#include "core/strings.h"
#include "platform/device/application.h"

namespace kelm {

BuildInfo::BuildInfo(string_view stamp) : IsValid(IsNotNullOrWhiteSpace(stamp)) {
    List<string> fields = Split(stamp, "\u3000");
    // Pads a short stamp with empty strings and drops surplus fields, so the indexes up to 5 stay
    // in range.
    fields.resize(6);
    JobName = fields[0];
    // 2017-09-01_22-21-30 becomes 2017/09/01 22:21:30.
    BuildDate = Regex("(.*)-(.*)-(.*)_(.*)-(.*)-(.*)").Replace(fields[1], "$1/$2/$3 $4:$5:$6");
    BuildNumber = fields[2];
    SvnRevision = fields[3];
    // Field 4, the application id, is skipped: `ToString` prints `Application::IDENTIFIER`
    // instead.
    Symbols = fields[5];
}

const BuildInfo& BuildInfo::Current() {
    static const BuildInfo current(CONTENT);
    return current;
}

string BuildInfo::ToString() const {
    string text;
    if (IsValid) {
        text = fmt::format("ジョブ名：{}\nビルド番号：{}\nビルド日時：{}\nリビジョン番号：{}\n", JobName,
                           BuildNumber, BuildDate, SvnRevision);
        text += fmt::format("Bundle Identifier：{}\n{}\n{}\nSymbols：\n", Application::IDENTIFIER,
                            KelmUtils::IsNativeBuild() ? "Native build" : "",
                            Contains(Symbols, "USE_INTERNAL") ? "内包版" : "リソースDL版");
        if (!Symbols.empty())
            for (const auto& symbol : Split(Symbols, ';')) text += fmt::format("    {}\n", symbol);
    }
    return text +
           fmt::format("Kelm platform：{}\nアプリバージョン：{}", Application::PLATFORM_VERSION, APP_VERSION);
}

} // namespace kelm
