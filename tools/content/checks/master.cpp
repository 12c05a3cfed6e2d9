/*
 * Runs CheckMasterData on the master folder of the sources and reports each problem under
 * "master/".
 */
#include "build.h"
#include "master/check/master_check.h"

namespace kelm::content {
namespace {

void CheckMasterTables(Build& build) {
    for (const string& problem : CheckMasterData(build.SourcePath("master")))
        build.Problem("master/" + problem);
}

const Step masterData("master data", Stage::Check, CheckMasterTables);

} // namespace
} // namespace kelm::content
