/*
 * Fills the master tables from their folder, then the server's own tables from one CSV file each.
 * Code that reads any of these tables has to run after `LoadTables`.
 */
#include "server/tables.h"

#include "base/checkout.h"
#include "base/files.h"
#include "master/master_manager.h"

namespace kelm::server {

void LoadTables() {
    // Turns a table's file name into its text: `banner` is read from `config/server/banner.csv`
    // under the checkout. A table newly declared in the header stays empty until it gets its own
    // line below.
    const auto read = [](string_view name) {
        return ReadTextFile(CheckoutPath(fmt::format("config/server/{}.csv", name)));
    };
    MasterManager::LoadFolder(CheckoutPath("assets/master"));
    BannerTable::LoadFromCsv(read(BannerMst::FILE_NAME));
    QuestMissionGoalTable::LoadFromCsv(read(QuestMissionGoalMst::FILE_NAME));
    GachaLineupTable::LoadFromCsv(read(GachaLineupMst::FILE_NAME));
    ShopGoodsTable::LoadFromCsv(read(ShopGoodsMst::FILE_NAME));
    ShopCostumeTable::LoadFromCsv(read(ShopCostumeMst::FILE_NAME));
    LinkTable::LoadFromCsv(read(LinkMst::FILE_NAME));
    TitleGoalTable::LoadFromCsv(read(TitleGoalMst::FILE_NAME));
    MissionGoalTable::LoadFromCsv(read(MissionGoalMst::FILE_NAME));
    CampusAreaOpenTable::LoadFromCsv(read(CampusAreaOpenMst::FILE_NAME));
    ExpeditionTimeTable::LoadFromCsv(read(ExpeditionTimeMst::FILE_NAME));
    ElectionBaseVoteTable::LoadFromCsv(read(ElectionBaseVoteMst::FILE_NAME));
    EventTermTable::LoadFromCsv(read(EventTermMst::FILE_NAME));
    EventRankingRewardTable::LoadFromCsv(read(EventRankingRewardMst::FILE_NAME));
    RankingRewardTable::LoadFromCsv(read(RankingRewardMst::FILE_NAME));
}

} // namespace kelm::server
