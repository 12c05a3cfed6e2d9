#pragma once

#include "base/types.h"

namespace kelm {

/// Every message of the game API, by family, as name and id. The catalogue of the messages' declarations
/// holds the same ids under the same names, which the protocol's tests check.
#define KELM_FUNCTIONS(X)                                                                                    \
    /* System */                                                                                             \
    X(ERROR_NOTIFY, 1)                                                                                       \
    X(UNDEFINED_NOTIFY, 2)                                                                                   \
    X(GET_ERROR_MESSAGE, 10)                                                                                 \
    X(GET_ERROR_MESSAGE_R, 11)                                                                               \
    X(PING, 20)                                                                                              \
    X(PING_R, 21)                                                                                            \
    X(DEV_CLIENT_ERROR, 30)                                                                                  \
    X(DEV_CLIENT_ERROR_R, 31)                                                                                \
    X(PLAYER_EXIST, 32)                                                                                      \
    X(PLAYER_EXIST_R, 33)                                                                                    \
    X(USER_EXIST, 34)                                                                                        \
    X(USER_EXIST_R, 35)                                                                                      \
    X(GET_VERSION, 50)                                                                                       \
    X(GET_VERSION_R, 51)                                                                                     \
    X(GET_VERSION_INFO_R, 52)                                                                                \
    X(SESSION_CREATE, 60)                                                                                    \
    X(SESSION_CREATE_R, 61)                                                                                  \
    /* Account */                                                                                            \
    X(USER_CREATE, 100)                                                                                      \
    X(USER_CREATE_R, 101)                                                                                    \
    X(LOGIN, 110)                                                                                            \
    X(LOGIN_R, 111)                                                                                          \
    X(LOGIN_CHECK, 120)                                                                                      \
    X(LOGIN_CHECK_R, 121)                                                                                    \
    X(BACKUP_CHECK, 130)                                                                                     \
    X(BACKUP_CHECK_R, 131)                                                                                   \
    X(PLAYER_CREATE, 200)                                                                                    \
    X(PLAYER_CREATE_R, 201)                                                                                  \
    /* Cheat command */                                                                                      \
    X(CHEAT_COMMAND, 500)                                                                                    \
    X(CHEAT_COMMAND_R, 501)                                                                                  \
    /* Loading */                                                                                            \
    X(LOAD, 1000)                                                                                            \
    X(LOAD_R, 1001)                                                                                          \
    X(LOAD_DATA_R, 1002)                                                                                     \
    X(LOAD_HOME, 1010)                                                                                       \
    X(LOAD_HOME_R, 1011)                                                                                     \
    X(LOAD_HOME_INFO_R, 1012)                                                                                \
    X(LOAD_APPLICATION_SETTING, 1020)                                                                        \
    X(LOAD_APPLICATION_SETTING_R, 1021)                                                                      \
    X(LOAD_APPLICATION_SETTING_INFO_R, 1022)                                                                 \
    /* Player */                                                                                             \
    X(PLAYER_UPDATE_LEVEL_R, 2000)                                                                           \
    X(PLAYER_UPDATE_EXP_R, 2001)                                                                             \
    X(PLAYER_UPDATE_STAMINA_R, 2002)                                                                         \
    X(PLAYER_UPDATE_STAMINA_RECOVERY_TIME_R, 2003)                                                           \
    X(PLAYER_UPDATE_STAR_R, 2004)                                                                            \
    X(PLAYER_UPDATE_MULTI_COOP_INFO_R, 2005)                                                                 \
    X(PLAYER_UPDATE_MULTI_BATTLE_INFO_R, 2006)                                                               \
    X(PLAYER_UPDATE_TOTAL_FAN_R, 2007)                                                                       \
    X(PLAYER_UPDATE_MAX_CARD_R, 2008)                                                                        \
    X(PLAYER_UPDATE_BATTLE_POINT_R, 2009)                                                                    \
    X(PLAYER_UPDATE_BATTLE_POINT_RECOVERY_TIME_R, 2010)                                                      \
    X(PLAYER_UPDATE_TUTORIAL_FLAG_R, 2011)                                                                   \
    X(PLAYER_UPDATE_FREE_LIVE_BATTLE_POINT_R, 2012)                                                          \
    X(PLAYER_UPDATE_BILLING_BUFF_ID_R, 2013)                                                                 \
    X(PLAYER_UPDATE_PREMIUM_BOX_EXPIRE_TIME_R, 2014)                                                         \
    X(PLAYER_UPDATE_TITLE_INFO_R, 2015)                                                                      \
    X(PLAYER_UPDATE_R, 2016)                                                                                 \
    X(PLAYER_UPDATE_SUPPORT_CARD, 2020)                                                                      \
    X(PLAYER_UPDATE_SUPPORT_CARD_R, 2021)                                                                    \
    X(PLAYER_UPDATE_NAME, 2030)                                                                              \
    X(PLAYER_UPDATE_NAME_R, 2031)                                                                            \
    X(PLAYER_UPDATE_FREE_COMMENT, 2040)                                                                      \
    X(PLAYER_UPDATE_FREE_COMMENT_R, 2041)                                                                    \
    X(PLAYER_UPDATE_TITLE, 2050)                                                                             \
    X(PLAYER_UPDATE_TITLE_R, 2051)                                                                           \
    X(PLAYER_UPDATE_FAVORITE_CHARA, 2060)                                                                    \
    X(PLAYER_UPDATE_FAVORITE_CHARA_R, 2061)                                                                  \
    X(PLAYER_UPDATE_FAVORITE_CARD, 2062)                                                                     \
    X(PLAYER_UPDATE_FAVORITE_CARD_R, 2063)                                                                   \
    X(PLAYER_GET_SUPPORT_LIST, 2100)                                                                         \
    X(PLAYER_GET_SUPPORT_LIST_R, 2101)                                                                       \
    X(PLAYER_GET_SUPPORT_LIST_INFO_R, 2102)                                                                  \
    X(PLAYER_GET_MULTI_INFO, 2110)                                                                           \
    X(PLAYER_GET_MULTI_INFO_R, 2111)                                                                         \
    X(PLAYER_SNS_POST_STAMINA_RECOVERY, 2200)                                                                \
    X(PLAYER_SNS_POST_STAMINA_RECOVERY_R, 2201)                                                              \
    X(CURRENCY_UPDATE_AMOUNT_R, 2500)                                                                        \
    /* Produce quests */                                                                                     \
    X(QUEST_OCCUR_R, 3002)                                                                                   \
    X(QUEST_REMOVE_R, 3003)                                                                                  \
    X(QUEST_BUFF_INSERT_R, 3004)                                                                             \
    X(QUEST_BUFF_REMOVE_R, 3005)                                                                             \
    X(QUEST_RECEIVE, 3010)                                                                                   \
    X(QUEST_RECEIVE_R, 3011)                                                                                 \
    X(QUEST_SET_LESSON_POLICY, 3012)                                                                         \
    X(QUEST_SET_LESSON_POLICY_R, 3013)                                                                       \
    X(QUEST_LESSON, 3020)                                                                                    \
    X(QUEST_LESSON_R, 3021)                                                                                  \
    X(QUEST_LESSON_DATA_R, 3022)                                                                             \
    X(QUEST_LESSON_CHANGE, 3023)                                                                             \
    X(QUEST_LESSON_CHANGE_R, 3024)                                                                           \
    X(QUEST_LESSON_REST, 3025)                                                                               \
    X(QUEST_LESSON_REST_R, 3026)                                                                             \
    X(QUEST_LESSON_CONDITION_ADJUST, 3027)                                                                   \
    X(QUEST_LESSON_CONDITION_ADJUST_R, 3028)                                                                 \
    X(QUEST_LESSON_ALL, 3029)                                                                                \
    X(QUEST_LESSON_ALL_R, 3030)                                                                              \
    X(QUEST_LESSON_CHARA_EVENT, 3031)                                                                        \
    X(QUEST_LESSON_CHARA_EVENT_R, 3032)                                                                      \
    X(QUEST_LESSON_GUEST_EVENT, 3033)                                                                        \
    X(QUEST_LESSON_GUEST_EVENT_R, 3034)                                                                      \
    X(QUEST_LESSON_EVENT_INFO_R, 3035)                                                                       \
    X(QUEST_LIVE_REHEARSAL, 3100)                                                                            \
    X(QUEST_LIVE_REHEARSAL_R, 3101)                                                                          \
    X(QUEST_LIVE_START, 3102)                                                                                \
    X(QUEST_LIVE_START_R, 3103)                                                                              \
    X(QUEST_LIVE_END, 3104)                                                                                  \
    X(QUEST_LIVE_END_R, 3105)                                                                                \
    X(QUEST_LIVE_SKIP, 3106)                                                                                 \
    X(QUEST_LIVE_SKIP_R, 3107)                                                                               \
    X(QUEST_LIVE_RESULT_INFO_R, 3108)                                                                        \
    X(QUEST_LIVE_SCORE_INFO_R, 3109)                                                                         \
    X(QUEST_RESULT, 3200)                                                                                    \
    X(QUEST_RESULT_R, 3201)                                                                                  \
    X(QUEST_RESULT_INFO_R, 3202)                                                                             \
    X(QUEST_SUSPEND_DELETE, 3210)                                                                            \
    X(QUEST_SUSPEND_DELETE_R, 3211)                                                                          \
    X(QUEST_CONTINUE, 3220)                                                                                  \
    X(QUEST_CONTINUE_R, 3221)                                                                                \
    X(QUEST_CONTINUE_BUFF, 3222)                                                                             \
    X(QUEST_CONTINUE_BUFF_R, 3223)                                                                           \
    X(QUEST_GET_BANNER_LIST, 3230)                                                                           \
    X(QUEST_GET_BANNER_LIST_R, 3231)                                                                         \
    X(QUEST_GET_BANNER_LIST_INFO_R, 3232)                                                                    \
    /* Cards */                                                                                              \
    X(MIX_CARD, 4020)                                                                                        \
    X(MIX_CARD_R, 4021)                                                                                      \
    X(MIX_CARD_INFO_R, 4022)                                                                                 \
    X(TRAINING_CARD, 4050)                                                                                   \
    X(TRAINING_CARD_R, 4051)                                                                                 \
    X(TRAINING_CARD_INFO_R, 4052)                                                                            \
    X(SETTING_CARD, 4060)                                                                                    \
    X(SETTING_CARD_R, 4061)                                                                                  \
    X(SETTING_CARD_INFO_R, 4062)                                                                             \
    X(TALENT_MIX, 4080)                                                                                      \
    X(TALENT_MIX_R, 4081)                                                                                    \
    X(TALENT_MIX_INFO_R, 4082)                                                                               \
    X(SELL_CARD, 4090)                                                                                       \
    X(SELL_CARD_R, 4091)                                                                                     \
    X(UPDATE_CARD_LOCK, 4100)                                                                                \
    X(UPDATE_CARD_LOCK_R, 4101)                                                                              \
    X(UPDATE_CARD_NEW, 4110)                                                                                 \
    X(UPDATE_CARD_NEW_R, 4111)                                                                               \
    X(CHARA_COSTUME_SETTING, 4500)                                                                           \
    X(CHARA_COSTUME_SETTING_R, 4501)                                                                         \
    X(CARD_INSERT_R, 4900)                                                                                   \
    X(CARD_UPDATE_R, 4902)                                                                                   \
    X(CARD_UPDATE_PARAM_R, 4903)                                                                             \
    X(CHARA_INSERT_R, 4910)                                                                                  \
    X(CHARA_UPDATE_R, 4911)                                                                                  \
    X(ABILITY_INSERT_R, 4920)                                                                                \
    X(ABILITY_UPDATE_R, 4921)                                                                                \
    X(SKILL_INSERT_R, 4930)                                                                                  \
    X(SKILL_UPDATE_R, 4931)                                                                                  \
    X(MASTER_SKILL_INSERT_R, 4940)                                                                           \
    X(MASTER_SKILL_UPDATE_R, 4941)                                                                           \
    /* Costumes */                                                                                           \
    X(SET_COSTUME_SET, 5010)                                                                                 \
    X(SET_COSTUME_SET_R, 5011)                                                                               \
    X(LOAD_COSTUME_SET, 5020)                                                                                \
    X(LOAD_COSTUME_SET_R, 5021)                                                                              \
    X(LOAD_COSTUME_SET_INFO_R, 5022)                                                                         \
    X(GET_COSTUME_SET_LIST, 5030)                                                                            \
    X(GET_COSTUME_SET_LIST_R, 5031)                                                                          \
    X(GET_COSTUME_SET_LIST_INFO_R, 5032)                                                                     \
    X(DELETE_COSTUME_SET, 5040)                                                                              \
    X(DELETE_COSTUME_SET_R, 5041)                                                                            \
    X(SET_COSTUME_SET_NAME, 5050)                                                                            \
    X(SET_COSTUME_SET_NAME_R, 5051)                                                                          \
    X(COSTUME_INSERT_R, 5900)                                                                                \
    X(COSTUME_UPDATE_R, 5901)                                                                                \
    X(ALREADY_GET_COSTUME_R, 5902)                                                                           \
    /* Decks */                                                                                              \
    X(SET_SAVE_DECK_DATA, 6030)                                                                              \
    X(SET_SAVE_DECK_DATA_R, 6031)                                                                            \
    X(SET_SAVE_DECK_NAME, 6040)                                                                              \
    X(SET_SAVE_DECK_NAME_R, 6041)                                                                            \
    X(DELETE_SAVE_DECK, 6042)                                                                                \
    X(DELETE_SAVE_DECK_R, 6043)                                                                              \
    X(LOAD_SAVE_DECK_DATA, 6050)                                                                             \
    X(LOAD_SAVE_DECK_DATA_R, 6051)                                                                           \
    X(SET_MAIN_DECK_DATA, 6060)                                                                              \
    X(SET_MAIN_DECK_DATA_R, 6061)                                                                            \
    X(SAVE_DECK_INSERT_R, 6900)                                                                              \
    X(SAVE_DECK_UPDATE_R, 6901)                                                                              \
    X(SAVE_DECK_REMOVE_R, 6902)                                                                              \
    X(MAIN_DECK_INSERT_R, 6910)                                                                              \
    X(MAIN_DECK_UPDATE_R, 6911)                                                                              \
    /* Items */                                                                                              \
    X(ITEM_INSERT_R, 7000)                                                                                   \
    X(ITEM_REMOVE_R, 7001)                                                                                   \
    X(ITEM_UPDATE_AMOUNT_R, 7002)                                                                            \
    X(ITEM_USE, 7020)                                                                                        \
    X(ITEM_USE_R, 7021)                                                                                      \
    /* Presents */                                                                                           \
    X(PRESENT_GET_LIST, 8010)                                                                                \
    X(PRESENT_GET_LIST_R, 8011)                                                                              \
    X(PRESENT_GET_LIST_INFO_R, 8012)                                                                         \
    X(PRESENT_GET_HISTORY, 8013)                                                                             \
    X(PRESENT_GET_HISTORY_R, 8014)                                                                           \
    X(PRESENT_GET_HISTORY_INFO_R, 8015)                                                                      \
    X(PRESENT_READ, 8020)                                                                                    \
    X(PRESENT_READ_R, 8021)                                                                                  \
    X(PRESENT_RECEIVE, 8030)                                                                                 \
    X(PRESENT_RECEIVE_R, 8031)                                                                               \
    X(PRESENT_RECEIVE_INFO_R, 8032)                                                                          \
    /* Gacha */                                                                                              \
    X(GACHA_GET_LIST, 9000)                                                                                  \
    X(GACHA_GET_LIST_R, 9001)                                                                                \
    X(GACHA_GET_LIST_INFO_R, 9002)                                                                           \
    X(GACHA_RESULT_INFO_R, 9003)                                                                             \
    X(GACHA_HISTORY_INSERT_R, 9004)                                                                          \
    X(GACHA_RUN, 9010)                                                                                       \
    X(GACHA_RUN_R, 9011)                                                                                     \
    X(GACHA_RUN_TICKET, 9012)                                                                                \
    X(GACHA_RUN_TICKET_R, 9013)                                                                              \
    X(GACHA_RUN_ONCE, 9014)                                                                                  \
    X(GACHA_RUN_ONCE_R, 9015)                                                                                \
    X(GACHA_GET_RATE, 9020)                                                                                  \
    X(GACHA_GET_RATE_R, 9021)                                                                                \
    X(GACHA_GET_RATE_INFO_R, 9022)                                                                           \
    /* Friends */                                                                                            \
    X(FRIEND_LIST_R, 10000)                                                                                  \
    X(FRIEND_GET_LIST, 10010)                                                                                \
    X(FRIEND_GET_LIST_R, 10011)                                                                              \
    X(FRIEND_REQUEST, 10030)                                                                                 \
    X(FRIEND_REQUEST_R, 10031)                                                                               \
    X(FRIEND_REQUEST_CANCEL, 10032)                                                                          \
    X(FRIEND_REQUEST_CANCEL_R, 10033)                                                                        \
    X(FRIEND_ACCEPT, 10040)                                                                                  \
    X(FRIEND_ACCEPT_R, 10041)                                                                                \
    X(FRIEND_REJECT, 10050)                                                                                  \
    X(FRIEND_REJECT_R, 10051)                                                                                \
    X(FRIEND_DELETE, 10060)                                                                                  \
    X(FRIEND_DELETE_R, 10061)                                                                                \
    X(FRIEND_SEARCH_ID, 10100)                                                                               \
    X(FRIEND_SEARCH_ID_R, 10101)                                                                             \
    X(FRIEND_SEARCH_TERMS, 10110)                                                                            \
    X(FRIEND_SEARCH_TERMS_R, 10111)                                                                          \
    /* Shop */                                                                                               \
    X(SHOP_BUY_ADDITION_MAX_CARD, 11000)                                                                     \
    X(SHOP_BUY_ADDITION_MAX_CARD_R, 11001)                                                                   \
    X(SHOP_BUY_STAMINA_RECOVERY, 11002)                                                                      \
    X(SHOP_BUY_STAMINA_RECOVERY_R, 11003)                                                                    \
    X(SHOP_BUY_BATTLE_POINT_RECOVERY, 11004)                                                                 \
    X(SHOP_BUY_BATTLE_POINT_RECOVERY_R, 11005)                                                               \
    X(SHOP_GET_LINEUP, 11020)                                                                                \
    X(SHOP_GET_LINEUP_R, 11021)                                                                              \
    X(SHOP_GET_LINEUP_INFO_R, 11022)                                                                         \
    X(SHOP_GET_COSTUME_LINEUP, 11023)                                                                        \
    X(SHOP_GET_COSTUME_LINEUP_R, 11024)                                                                      \
    X(SHOP_GET_COSTUME_LINEUP_INFO_R, 11025)                                                                 \
    X(SHOP_BUY_GOODS, 11030)                                                                                 \
    X(SHOP_BUY_GOODS_R, 11031)                                                                               \
    X(SHOP_BUY_COSTUME, 11032)                                                                               \
    X(SHOP_BUY_COSTUME_R, 11033)                                                                             \
    X(SHOP_BUY_BLACK_TICKET, 11040)                                                                          \
    X(SHOP_BUY_BLACK_TICKET_R, 11041)                                                                        \
    /* Coin balances */                                                                                      \
    X(BILLING_UPDATE_POINT_DETAILS_R, 12060)                                                                 \
    /* Titles */                                                                                             \
    X(TITLE_INSERT_R, 13000)                                                                                 \
    X(TITLE_REMOVE_R, 13001)                                                                                 \
    X(TITLE_GET_LIST, 13010)                                                                                 \
    X(TITLE_GET_LIST_R, 13011)                                                                               \
    X(TITLE_GET_LIST_INFO_R, 13012)                                                                          \
    /* Login bonus */                                                                                        \
    X(LOGIN_BONUS_CHECK, 14000)                                                                              \
    X(LOGIN_BONUS_CHECK_R, 14001)                                                                            \
    X(LOGIN_BONUS_CHECK_INFO_R, 14002)                                                                       \
    /* Album */                                                                                              \
    X(ALBUM_CARD_INSERT_R, 15000)                                                                            \
    X(ALBUM_CARD_MEMORIAL_INSERT_R, 15001)                                                                   \
    X(ALBUM_CARD_UPDATE_R, 15002)                                                                            \
    X(ALBUM_STORY_INSERT_R, 15012)                                                                           \
    X(ALBUM_TOPIC_INSERT_R, 15013)                                                                           \
    X(ALBUM_CARD_MEMORIAL_PLAY, 15020)                                                                       \
    X(ALBUM_CARD_MEMORIAL_PLAY_R, 15021)                                                                     \
    X(ALBUM_STORY_PLAY, 15100)                                                                               \
    X(ALBUM_STORY_PLAY_R, 15101)                                                                             \
    X(ALBUM_TOPIC_REGIST, 15200)                                                                             \
    X(ALBUM_TOPIC_REGIST_R, 15201)                                                                           \
    X(ALBUM_TOPIC_VIEW, 15210)                                                                               \
    X(ALBUM_TOPIC_VIEW_R, 15211)                                                                             \
    /* Free live and free battle */                                                                          \
    X(FREE_LIVE_MUSIC_INSERT_R, 16000)                                                                       \
    X(FREE_LIVE_MUSIC_UPDATE_R, 16001)                                                                       \
    X(FREE_LIVE_STAGE_INSERT_R, 16002)                                                                       \
    X(FREE_LIVE_START, 16010)                                                                                \
    X(FREE_LIVE_START_R, 16011)                                                                              \
    X(FREE_LIVE_CLEAR, 16020)                                                                                \
    X(FREE_LIVE_CLEAR_R, 16021)                                                                              \
    X(FREE_LIVE_BATTLE_GET_POINT, 16100)                                                                     \
    X(FREE_LIVE_BATTLE_GET_POINT_R, 16101)                                                                   \
    X(FREE_LIVE_BATTLE_GET_POINT_INFO_R, 16102)                                                              \
    X(FREE_LIVE_BATTLE_GET_USER, 16103)                                                                      \
    X(FREE_LIVE_BATTLE_GET_USER_R, 16104)                                                                    \
    X(FREE_LIVE_BATTLE_GET_USER_INFO_R, 16105)                                                               \
    X(FREE_LIVE_BATTLE_START, 16110)                                                                         \
    X(FREE_LIVE_BATTLE_START_R, 16111)                                                                       \
    X(FREE_LIVE_BATTLE_START_INFO_R, 16112)                                                                  \
    X(FREE_LIVE_BATTLE_END, 16120)                                                                           \
    X(FREE_LIVE_BATTLE_END_R, 16121)                                                                         \
    X(FREE_LIVE_BATTLE_END_INFO_R, 16122)                                                                    \
    /* VR mode */                                                                                            \
    X(VR_MODE_START, 16500)                                                                                  \
    X(VR_MODE_START_R, 16501)                                                                                \
    /* Panels */                                                                                             \
    X(PANEL_RELEASE, 17000)                                                                                  \
    X(PANEL_RELEASE_R, 17001)                                                                                \
    X(PANEL_RELEASE_INFO_R, 17002)                                                                           \
    /* Links */                                                                                              \
    X(LINK_GET_LIST, 18000)                                                                                  \
    X(LINK_GET_LIST_R, 18001)                                                                                \
    X(LINK_GET_LIST_INFO_R, 18002)                                                                           \
    /* Missions */                                                                                           \
    X(MISSION_GET_LIST, 19000)                                                                               \
    X(MISSION_GET_LIST_R, 19001)                                                                             \
    X(MISSION_GET_LIST_INFO_R, 19002)                                                                        \
    X(MISSION_ACHIEVE_R, 19003)                                                                              \
    X(MISSION_REWARD_RECEIVE, 19010)                                                                         \
    X(MISSION_REWARD_RECEIVE_R, 19011)                                                                       \
    X(MISSION_UPDATE_RECEIVE_FLAG_R, 19012)                                                                  \
    X(MISSION_NO_RECEIVE_R, 19013)                                                                           \
    /* Expeditions */                                                                                        \
    X(EXPEDITION_CHECK, 20000)                                                                               \
    X(EXPEDITION_CHECK_R, 20001)                                                                             \
    X(EXPEDITION_DATA_R, 20002)                                                                              \
    X(EXPEDITION_RUN, 20020)                                                                                 \
    X(EXPEDITION_RUN_R, 20021)                                                                               \
    X(EXPEDITION_REWARD_RECEIVE, 20030)                                                                      \
    X(EXPEDITION_REWARD_RECEIVE_R, 20031)                                                                    \
    X(EXPEDITION_REWARD_RECEIVE_CHECK, 20032)                                                                \
    X(EXPEDITION_REWARD_RECEIVE_CHECK_R, 20033)                                                              \
    X(EXPEDITION_IMMEDIATE_COMPLETE, 20040)                                                                  \
    X(EXPEDITION_IMMEDIATE_COMPLETE_R, 20041)                                                                \
    X(EXPEDITION_GET_LIST, 20050)                                                                            \
    X(EXPEDITION_GET_LIST_R, 20051)                                                                          \
    X(EXPEDITION_GET_LIST_INFO_R, 20052)                                                                     \
    /* Rankings and election */                                                                              \
    X(RANKING_GET, 21000)                                                                                    \
    X(RANKING_GET_R, 21001)                                                                                  \
    X(RANKING_GET_INFO_R, 21002)                                                                             \
    X(ELECTION_GET, 21003)                                                                                   \
    X(ELECTION_GET_R, 21004)                                                                                 \
    X(ELECTION_GET_INFO_R, 21005)                                                                            \
    X(RANKING_TICKET_CHECK, 21010)                                                                           \
    X(RANKING_TICKET_CHECK_R, 21011)                                                                         \
    X(RANKING_PRODUCER_GET_LIST, 21200)                                                                      \
    X(RANKING_PRODUCER_GET_LIST_R, 21201)                                                                    \
    X(RANKING_PRODUCER_GET_LIST_INFO_R, 21202)                                                               \
    X(RANKING_CHARA_PRODUCER_GET_LIST, 21300)                                                                \
    X(RANKING_CHARA_PRODUCER_GET_LIST_R, 21301)                                                              \
    X(RANKING_CHARA_PRODUCER_GET_LIST_INFO_R, 21302)                                                         \
    X(RANKING_ELECTION_GET_LIST, 21400)                                                                      \
    X(RANKING_ELECTION_GET_LIST_R, 21401)                                                                    \
    X(RANKING_ELECTION_GET_LIST_INFO_R, 21402)                                                               \
    X(RANKING_ELECTION_VOTE, 21410)                                                                          \
    X(RANKING_ELECTION_VOTE_R, 21411)                                                                        \
    X(RANKING_ELECTION_GET_RESULT, 21420)                                                                    \
    X(RANKING_ELECTION_GET_RESULT_R, 21421)                                                                  \
    X(RANKING_ELECTION_GET_RESULT_INFO_R, 21422)                                                             \
    /* Events */                                                                                             \
    X(EVENT_GET_LIST, 22000)                                                                                 \
    X(EVENT_GET_LIST_R, 22001)                                                                               \
    X(EVENT_GET_LIST_INFO_R, 22002)                                                                          \
    X(EVENT_UPDATE_POINT_R, 22010)                                                                           \
    X(EVENT_RANKING_GET_SELF_NEAR, 22100)                                                                    \
    X(EVENT_RANKING_GET_SELF_NEAR_R, 22101)                                                                  \
    X(EVENT_RANKING_GET_RANGE, 22110)                                                                        \
    X(EVENT_RANKING_GET_RANGE_R, 22111)                                                                      \
    /* Tutorial */                                                                                           \
    X(TUTORIAL_SET_FLAG, 23000)                                                                              \
    X(TUTORIAL_SET_FLAG_R, 23001)                                                                            \
    X(TUTORIAL_SELECT_FAVORITE_CHARA, 23010)                                                                 \
    X(TUTORIAL_SELECT_FAVORITE_CHARA_R, 23011)                                                               \
    X(TUTORIAL_LIVE_RESULT, 23020)                                                                           \
    X(TUTORIAL_LIVE_RESULT_R, 23021)                                                                         \
    X(TUTORIAL_GACHA_RUN, 23030)                                                                             \
    X(TUTORIAL_GACHA_RUN_R, 23031)                                                                           \
    /* Campus */                                                                                             \
    X(CAMPUS_EVENT_CHECK, 24000)                                                                             \
    X(CAMPUS_EVENT_CHECK_R, 24001)                                                                           \
    X(CAMPUS_EVENT_LIST_R, 24002)                                                                            \
    X(CAMPUS_EVENT_END, 24010)                                                                               \
    X(CAMPUS_EVENT_END_R, 24011)                                                                             \
    X(UPDATE_CAMPUS_AREA_R, 24100)                                                                           \
    /* Multiplayer */                                                                                        \
    X(MATCHING_GET_SERVER_INFO, 30000)                                                                       \
    X(MATCHING_GET_SERVER_INFO_R, 30001)                                                                     \
    X(ROOM_SEARCH, 30010)                                                                                    \
    X(ROOM_SEARCH_R, 30011)                                                                                  \
    X(ROOM_SEARCH_PLAYER_ID, 30020)                                                                          \
    X(ROOM_SEARCH_PLAYER_ID_R, 30021)                                                                        \
    X(COOP_LIVE_GET_LIST, 30100)                                                                             \
    X(COOP_LIVE_GET_LIST_R, 30101)                                                                           \
    X(COOP_LIVE_GET_LIST_INFO_R, 30102)                                                                      \
    X(MULTIPLAY_CHECK_STATUS, 30200)                                                                         \
    X(MULTIPLAY_CHECK_STATUS_R, 30201)                                                                       \
    /* Debug and test */                                                                                     \
    X(GACHA_SIMULATE, 99950)                                                                                 \
    X(GACHA_SIMULATE_R, 99951)                                                                               \
    X(EXPEDITION_DROP_SIMULATE, 99952)                                                                       \
    X(EXPEDITION_DROP_SIMULATE_R, 99953)                                                                     \
    X(QUEST_DROP_SIMULATE, 99954)                                                                            \
    X(QUEST_DROP_SIMULATE_R, 99955)                                                                          \
    X(QUEST_LIVE_DROP_SIMULATE, 99956)                                                                       \
    X(QUEST_LIVE_DROP_SIMULATE_R, 99957)                                                                     \
    X(COOP_LIVE_DROP_SIMULATE, 99958)                                                                        \
    X(COOP_LIVE_DROP_SIMULATE_R, 99959)                                                                      \
    X(ADD_CHARA, 99980)                                                                                      \
    X(ADD_CHARA_R, 99981)                                                                                    \
    X(ADD_COSTUME, 99982)                                                                                    \
    X(ADD_COSTUME_R, 99983)                                                                                  \
    X(TEST, 99990)                                                                                           \
    X(TEST_R, 99991)                                                                                         \
    X(TEST_NOTIFY, 99992)                                                                                    \
    X(ERROR_TEST, 99993)                                                                                     \
    X(ERROR_TEST_R, 99994)

/// The id of a message of the game API, as it travels in the form field "rpc" and at the head of each item
/// of a reply.
enum class FUNCTIONS : i32 {
#define KELM_FUNCTIONS_MEMBER(name, id) name = id,
    KELM_FUNCTIONS(KELM_FUNCTIONS_MEMBER)
#undef KELM_FUNCTIONS_MEMBER
};

/// Compares and hashes ids by their number, for tables keyed by id.
struct FunctionsComparer {
    bool operator()(FUNCTIONS x, FUNCTIONS y) const { return x == y; }
    size_t operator()(FUNCTIONS value) const { return static_cast<size_t>(value); }
};

/// The fixed texts of an id, from the catalogue of the game API: every form is empty for an id that names
/// no message.
namespace FunctionsParseExtensions {
/// "PING_R"
string_view ToUpper(FUNCTIONS value);
/// "ping_r"
string_view ToLower(FUNCTIONS value);
/// "PingR"
string_view ToUpperCamel(FUNCTIONS value);
/// "pingR"
string_view ToLowerCamel(FUNCTIONS value);
/// "[応答]定期通信"
string_view ToComment(FUNCTIONS value);
} // namespace FunctionsParseExtensions

/// An id's kind, judged by its name alone, and its log label.
namespace FunctionsExtensions {
bool IsNotify(FUNCTIONS value);
bool IsReceive(FUNCTIONS value);
bool IsNotifyOrReceive(FUNCTIONS value);
/// "【通信】[ping][[送信]定期通信]", or "【通信】[][]" for an id that names no message.
string ToLog(FUNCTIONS value);
} // namespace FunctionsExtensions

} // namespace kelm
