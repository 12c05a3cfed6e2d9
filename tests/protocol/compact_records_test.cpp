/*
 * Builds each record with its default values, writes it as JSON and compares the top-level keys
 * with a list typed by hand, so a renamed, moved or dropped key shows up as a failing row. A small
 * scanner pulls the keys out of the text, and it is tried on a fixed sample before the table
 * relies on it. The two tests after the table look at values instead: one at a number wider than
 * 32 bits, the other at flags stored as bytes. Both read JSON back as well as writing it.
 */
#include "core/json.h"
#include "protocol/records/album_records.h"
#include "protocol/records/card_records.h"
#include "protocol/records/deck_records.h"
#include "protocol/records/load_records.h"
#include "protocol/records/quest_records.h"
#include "protocol/records/ranking_records.h"
#include "protocol/records/reward_records.h"
#include "protocol/records/room_records.h"
#include "protocol/records/shop_records.h"
#include "protocol/records/social_records.h"

#include <gtest/gtest.h>

// Every compact record of the game API and the real-time link, against the keys that the server reads and
// writes, in their order. Client and server share each declaration, so the keys are written out here by hand.
namespace kelm {
namespace {

using JsonManager::ToJson;

/// The keys of a JSON object's own members, in order, joined by ",".
string Keys(string_view json) {
    // Scans the text once and tells a key from a value by its depth and by the character in front
    // of it. This relies on JSON written without spaces: in {"a":1, "b":2} the character before
    // "b" is a space, and b would not be taken for a key.
    string keys;
    // Counts the braces and brackets open so far. Members of the outer object stand at depth 1; in
    // {"a":{"b":1}} the text b is met at depth 2.
    int depth = 0;
    bool isInText = false, isKey = false;
    // The last character met outside a text, opening quotes included. After a key it is first the
    // quote and then the ':', which marks the text that follows as a value.
    char before = 0;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (isInText) {
            // An escape takes two characters. Skipping the second keeps \" from ending the text,
            // so in "{\"f\":1," the f remains part of the value.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                isInText = false;
                isKey = false;
            } else if (isKey) {
                keys += c;
            }
            // Leaves depth and before as they were while inside a text, so braces and commas in a
            // value do not count as structure.
            continue;
        }
        if (c == '"') {
            isInText = true;
            // A key opens the outer object or follows a comma in it. The depth test rules out list
            // elements: in "c":["d"] the text d comes after '[', at depth 2.
            isKey = depth == 1 && (before == '{' || before == ',');
            // The separator goes in front of the second and later keys, so none is left at the
            // end, and an object without members gives an empty string.
            if (isKey && !keys.empty()) keys += ',';
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
        before = c;
    }
    return keys;
}

TEST(CompactRecords, WriteTheServersKeysInTheServersOrder) {
    // Tries the scanner on what could mislead it: b and x lie deeper, d is a list element, and the
    // value of e holds a brace, escaped quotes and a comma.
    EXPECT_EQ(Keys(R"({"a":{"b":1},"c":["d",{"x":0}],"e":"{\"f\":1,"})"), "a,c,e") << "only its own keys";
    // Since the records are left at their defaults, the lists also require that zeros, empty texts
    // and empty lists are written rather than left out. A new field must be added to its row at
    // the position where the record writes it.
    const struct {
        string_view name;
        // Compared as whole strings, so order counts too: "i,l,t" fails where "i,t,l" is due.
        string keys, expected;
    } records[] = {
        {"JsonSkillData", Keys(ToJson(SkillDataP{})), "i,t,l"},
        {"JsonMasterSkillData", Keys(ToJson(MasterSkillDataP{})), "i,c,l"},
        {"JsonCardSkillData", Keys(ToJson(CardSkillDataP{})), "csd,sdl"},
        {"JsonCardData", Keys(ToJson(CardDataP{})),
         "cu,ca,l,e,v,d,s,a,tl,de,ab,mp,pc,plf,prf,pls,prs,cr,sl,la,sla,cb,ch,cf,cba,chdf,cfdf,cbdf,a1,a2,a3,a4,lf,nf,aw,ml,c"},
        {"JsonCardSummaryData", Keys(ToJson(CardSummaryDataP{})),
         "cu,ca,l,v,d,s,tl,cr,sl,la,sla,cb,ch,cf,cba,a1,a2,a3,a4,aw"},
        {"JsonCardParamData", Keys(ToJson(CardParamDataP{})), "cu,l,e,v,d,s,de,cr"},
        {"JsonDispParamData", Keys(ToJson(DispParamDataP{})), "c,v,d,s"},
        {"JsonSelectCard", Keys(ToJson(SelectCardP{})), "p"},
        {"JsonPanelData", Keys(ToJson(PanelDataP{})), "cu,pi"},
        {"JsonMainDeckData", Keys(ToJson(MainDeckDataP{})), "dn,ui,ucl"},
        {"JsonSaveDeckData", Keys(ToJson(SaveDeckDataP{})),
         "d,dn,ui,ucl,cce,clf,crf,cls,crs,ace,alf,arf,als,ars"},
        {"JsonDeckCostumeData", Keys(ToJson(DeckCostumeDataP{})), "b,h,f,ba"},
        {"JsonCostumeSetData", Keys(ToJson(CostumeSetDataP{})), "ci,nu,na,cb,ch,cf,cba,chdf,cfdf,cbdf"},
        {"JsonCostumeData", Keys(ToJson(CostumeDataP{})), "ci,chi,ce"},
        {"JsonAbilityData", Keys(ToJson(AbilityDataP{})), "ai,ci,al,c"},
        {"JsonCharaData", Keys(ToJson(CharaDataP{})), "ci,sfn,cb,ch,cf,cba"},
        {"JsonCardAlbumData", Keys(ToJson(CardAlbumDataP{})), "ci,af"},
        {"JsonCardMemorialData", Keys(ToJson(CardMemorialDataP{})), "ci,mi,pf"},
        {"JsonRewardData", Keys(ToJson(RewardDataP{})), "rt,ri,ra,rcd,ci"},
        {"JsonRewardItemData", Keys(ToJson(RewardItemDataP{})), "i,a"},
        {"JsonRewardCardData", Keys(ToJson(RewardCardDataP{})), "c,n"},
        {"JsonPresentData", Keys(ToJson(PresentDataP{})), "pu,rd,mb,rf,rcf,rct,c"},
        {"JsonGachaData", Keys(ToJson(GachaDataP{})), "gi,c,f,bt,et"},
        {"JsonGachaHistoryData", Keys(ToJson(GachaHistoryDataP{})), "gi,rd,c"},
        {"JsonGachaRateData", Keys(ToJson(GachaRateDataP{})), "ssr,sr,r,n,i,c,l"},
        {"JsonGachaRateDetailData", Keys(ToJson(GachaRateDetailDataP{})), "rd,r"},
        {"JsonShopData", Keys(ToJson(ShopDataP{})), "i,n,l,bt,et"},
        {"JsonShopGoodsData", Keys(ToJson(ShopGoodsDataP{})), "g,n,h,d,c,p,rd,ba,bl,bet"},
        {"JsonShopCostumeData", Keys(ToJson(ShopCostumeDataP{})), "g,n,ci,csi,c,p"},
        {"JsonUserSummaryData", Keys(ToJson(UserSummaryDataP{})), "p,c,t"},
        {"JsonFriendData", Keys(ToJson(FriendDataP{})), "d,s,ret,rgt"},
        {"JsonSupportUserData", Keys(ToJson(SupportUserDataP{})), "p,c,s,f,ff,t"},
        {"JsonStoryData", Keys(ToJson(StoryDataP{})), "i,f"},
        {"JsonTopicData", Keys(ToJson(TopicDataP{})), "i,f"},
        {"JsonMusicData", Keys(ToJson(MusicDataP{})), "i,f,h"},
        {"JsonStageData", Keys(ToJson(StageDataP{})), "i,f"},
        {"JsonLinkData", Keys(ToJson(LinkDataP{})), "ln,lu"},
        {"JsonBannerData", Keys(ToJson(BannerDataP{})), "bi,bsn,bt,bp1,bp2"},
        {"JsonQuestData", Keys(ToJson(QuestDataP{})), "i,n,c,m1,m2,m3,bt,et"},
        {"JsonLiveResultData", Keys(ToJson(LiveResultDataP{})), "e,d,f,sd,c,i"},
        {"JsonScoreData", Keys(ToJson(ScoreDataP{})), "v,d,s"},
        {"JsonLessonItemData", Keys(ToJson(LessonItemDataP{})), "i,a"},
        {"JsonLessonCardData", Keys(ToJson(LessonCardDataP{})), "c,a"},
        {"JsonLessonEffectData", Keys(ToJson(LessonEffectDataP{})), "ei,et"},
        {"JsonLessonEventEffectData", Keys(ToJson(LessonEventEffectDataP{})), "cs,cl,ed"},
        {"JsonLessonEventData", Keys(ToJson(LessonEventDataP{})), "med1,med2,med3,med4,med5,cd,sd,sf"},
        {"JsonLessonMemberData", Keys(ToJson(LessonMemberDataP{})), "cu,li,lst,d,sd"},
        {"JsonLessonData", Keys(ToJson(LessonDataP{})),
         "q,t,pt,hf,md1,md2,md3,md4,md5,l,lm,lpf,lef,lcf,lbil,lcbl,rf,msl,sd,il,cl,ian,can"},
        {"JsonQuestSuspendData", Keys(ToJson(QuestSuspendDataP{})), "ld,sud"},
        {"JsonMissionData", Keys(ToJson(MissionDataP{})), "mi,p,pm,rf,et"},
        {"JsonExpeditionData", Keys(ToJson(ExpeditionDataP{})), "e,c,ct,s,st,d,v,rl"},
        {"JsonExpeditionDeckData", Keys(ToJson(ExpeditionDeckDataP{})), "dm,dn,cul"},
        {"JsonCampusAreaData", Keys(ToJson(CampusAreaDataP{})), "cai,cei,cil,cas,nf,vf"},
        {"JsonCountLoginBonusData", Keys(ToJson(CountLoginBonusDataP{})), "lbi,rc"},
        {"JsonDateLoginBonusData", Keys(ToJson(DateLoginBonusDataP{})), "lbi,rd"},
        {"JsonTimeLoginBonusData", Keys(ToJson(TimeLoginBonusDataP{})), "lbi,lt"},
        {"JsonLoginBonusData", Keys(ToJson(LoginBonusDataP{})), "c,d,t"},
        {"JsonRankingDetailData", Keys(ToJson(RankingDetailDataP{})), "r,p,rl,atl,dtl"},
        {"JsonRankingResultData", Keys(ToJson(RankingResultDataP{})), "rgi,rrd"},
        {"JsonEventRankingResultData", Keys(ToJson(EventRankingResultDataP{})), "ei,en,rrd"},
        {"JsonRankingData", Keys(ToJson(RankingDataP{})), "r,u,p"},
        {"JsonSelfRankingData", Keys(ToJson(SelfRankingDataP{})), "r,p"},
        {"JsonProducerRankingData", Keys(ToJson(ProducerRankingDataP{})), "r,u,p"},
        {"JsonElectionRankingData", Keys(ToJson(ElectionRankingDataP{})), "r,c,v"},
        {"JsonElectionRankingResultData", Keys(ToJson(ElectionRankingResultDataP{})), "r,rc,c,v"},
        {"JsonEventData", Keys(ToJson(EventDataP{})), "e,evn,evt,erf,es,sn,bt,et,cbt,cet"},
        {"JsonLoadData", Keys(ToJson(LoadDataP{})),
         "ud,pd,cud,id,qd,cad,mdd,sdl,cod,abd,msl,chd,pl,tl,caal,caml,stl,tol,mul,stal,ed,sud,qbl,pdd,ntn"},
        {"JsonLoadHomeData", Keys(ToJson(LoadHomeDataP{})),
         "pc,nfl,fpc,sfp,bl,lbd,mrc,mcf,spf,rrd,eef,errl,erf,vd,pbrc,ehl"},
        {"JsonRoomSettingData", Keys(ToJson(RoomSettingDataP{})), "li,rgt,p,c"},
        {"JsonRoomSummaryData", Keys(ToJson(RoomSummaryDataP{})), "ri,rsd,pf,pn,pl,pt,fci,un,su"},
        {"JsonRoomPlayerSummaryData", Keys(ToJson(RoomPlayerSummaryDataP{})), "u,n,l,ti,fci,tp,fc"},
        {"JsonRoomUserData", Keys(ToJson(RoomUserDataP{})), "pt,p,d,r"},
        {"JsonRoomData", Keys(ToJson(RoomDataP{})), "ri,rsd,ul,e"},
        {"JsonDeckData", Keys(ToJson(DeckDataP{})), "mcd,ucl"},
        {"JsonBattleCardData", Keys(ToJson(BattleCardDataP{})), "cd"},
        {"JsonBattleDeckData", Keys(ToJson(BattleDeckDataP{})), "mcl,ucl"},
        {"JsonBattleUserData", Keys(ToJson(BattleUserDataP{})), "p,mbd,r"},
        {"JsonFreeLiveBattleUserData", Keys(ToJson(FreeLiveBattleUserDataP{})), "u,f,fp,d"},
        {"JsonLiveAppealData", Keys(ToJson(LiveAppealDataP{})), "lai,vs,ds,ss,st,sp,cf,iat"},
        {"JsonVoltageRateData", Keys(ToJson(VoltageRateDataP{})), "vr,dr,sr"},
    };
    // EXPECT goes on after a mismatch, so one run reports every row that differs, and the name
    // tells which record it was.
    for (const auto& [name, keys, expected] : records) EXPECT_EQ(keys, expected) << name;
}

// A card's unique id does not fit 32 bits: it travels whole, as decimal text.
TEST(CompactRecords, ACardsDisplayedValuesCarryItsWholeUniqueIdAsText) {
    // 4294967296 is 2^32, the smallest number that needs a 33rd bit. Cut to 32 bits it would
    // become 0.
    const DispParamDataP values{4294967296, 1, 2, 3};
    // The id stands in quotes while the three values stay plain numbers. Another quoting would
    // change the format even if the digits were right.
    EXPECT_EQ(ToJson(values), R"({"c":"4294967296","v":1,"d":2,"s":3})");
    // The way back has to accept the quoted form and keep the upper bits as well.
    EXPECT_EQ(JsonManager::FromJson<DispParamDataP>(R"({"c":"4294967296","v":1,"d":2,"s":3})").card_uniqid,
              4294967296u);
}

// A peer's appeal arrives with its two flags as bytes, and each reads back as the number it was.
TEST(CompactRecords, AnAppealReadsItsCounterAndAppealTimeFlagsAsBytes) {
    // The sample gives the two flags different values, 1 and 0, so fields that were swapped would
    // be noticed. The dance score 4294967294 is 2^32 - 2, above the largest signed 32-bit number,
    // 2147483647.
    const auto appeal = JsonManager::FromJson<LiveAppealDataP>(
        R"({"lai":5,"vs":100,"ds":4294967294,"ss":0,"st":7,"sp":30,"cf":1,"iat":0})");
    EXPECT_EQ(appeal.live_appeal_id, 5u);
    EXPECT_EQ(appeal.dance_score, 4294967294u);
    EXPECT_EQ(appeal.stun, 7u);
    // A flag has to hold the number 1. Had the byte been read as a character, it would be '1',
    // which is 49.
    EXPECT_EQ(appeal.counter_flag, 1);
    EXPECT_EQ(appeal.is_appeal_timing, 0);
    // Writing the record again must give the text it was read from, with the flags as 1 and 0 and
    // the dance score without a minus sign.
    EXPECT_EQ(ToJson(appeal), R"({"lai":5,"vs":100,"ds":4294967294,"ss":0,"st":7,"sp":30,"cf":1,"iat":0})");
}

} // namespace
} // namespace kelm
