// The names of the sound types, and their developers' descriptions for the debug panel.
#include "content/sound/bgm_player.h"
#include "content/sound/jingle_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"

namespace kelm {

// The texts name no members, so position alone pairs them with SeType: a new text must go in at
// the place its member has in the enum. The empty first entry keeps a place too; without it the
// tap text would slide onto the first member and every later text would be off by one. The
// numbered adventure effects run from 001 to 058 without a gap, which makes a slip there easy to
// spot.
KELM_ENUM_COMMENTS(
    SeType, "", "タップ音", "切替", "決定音タイプ1", "決定音タイプ2", "否定音タイプ1", "レベルアップ",
    "レベル最大", "アイテム開封", "ゲージ加算",
    "カルーセルの手動ページ切り替え音(ライブの曲選択にも使える？)", "ウィンドウ開く", "ダイアログ出現",
    "遠征終了チャイム(ホームに遷移した時に終了してたら鳴る）", "移動", "パネル解放", "アイテム入手",
    "合成成功", "装備", "メッセージ送り", "スコアランク", "親愛度最大", "衣装経験値最大", "スキル解放",
    "合成素材選択", "合成決定", "レッスン失敗", "レッスン成功", "入手", "選択肢表示", "アイテム使用",
    "ガチャ : 発射", "ガチャ : 歓声", "ガチャ : 発射タップ", "ガチャ : Nカード", "ガチャ : 上昇",
    "ガチャ : SRカード", "ガチャ : SSRカード", "ライブ : 勝利", "ライブ : 敗北", "ライブVS", "ライブVS ロゴ",
    "ライブVS マスタースキル", "ガチャ ユニットA出現時", "ガチャ ユニットB出現時", "ガチャ ユニットC出現時",
    "ガチャ ユニットD出現時", "ガチャ ユニットE出現時", "ガチャ カード出現時", "ライブ : 拍手",
    "ライブ : 決定音タイプ1", "ライブ : 決定音タイプ2", "ライブ : 否定音タイプ1", "ライブ : チャット開く",
    "ライブ : アピール実行", "ライブ : SPアピール実行", "ライブ : スタン", "ライブ : ブレイク",
    "ライブ : ダメージ小", "ライブ : ダメージ中", "ライブ : ダメージ大", "ライブ : ターゲット切替",
    "ライブ : SP最大", "ライブ : アピールタイムカウント", "ライブ : アピールタイムタップ", "ライブ : 拍手1",
    "ライブ : 拍手2", "ライブ : 拍手3", "ライブ : 拍手4", "ライブ : 拍手5", "ライブ : KO",
    "ライブ : シャッター閉じる", "左コール : タップ / 離し", "左コール : 上フリック", "左コール : 下フリック",
    "左コール : 横フリック", "左コール : 長押し", "右コール : タップ / 離し", "右コール : 上フリック",
    "右コール : 下フリック", "右コール : 横フリック", "右コール : 長押し", "アドベンチャー : 効果音001",
    "アドベンチャー : 効果音002", "アドベンチャー : 効果音003", "アドベンチャー : 効果音004",
    "アドベンチャー : 効果音005", "アドベンチャー : 効果音006", "アドベンチャー : 効果音007",
    "アドベンチャー : 効果音008", "アドベンチャー : 効果音009", "アドベンチャー : 効果音010",
    "アドベンチャー : 効果音011", "アドベンチャー : 効果音012", "アドベンチャー : 効果音013",
    "アドベンチャー : 効果音014", "アドベンチャー : 効果音015", "アドベンチャー : 効果音016",
    "アドベンチャー : 効果音017", "アドベンチャー : 効果音018", "アドベンチャー : 効果音019",
    "アドベンチャー : 効果音020", "アドベンチャー : 効果音021", "アドベンチャー : 効果音022",
    "アドベンチャー : 効果音023", "アドベンチャー : 効果音024", "アドベンチャー : 効果音025",
    "アドベンチャー : 効果音026", "アドベンチャー : 効果音027", "アドベンチャー : 効果音028",
    "アドベンチャー : 効果音029", "アドベンチャー : 効果音030", "アドベンチャー : 効果音031",
    "アドベンチャー : 効果音032", "アドベンチャー : 効果音033", "アドベンチャー : 効果音034",
    "アドベンチャー : 効果音035", "アドベンチャー : 効果音036", "アドベンチャー : 効果音037",
    "アドベンチャー : 効果音038", "アドベンチャー : 効果音039", "アドベンチャー : 効果音040",
    "アドベンチャー : 効果音041", "アドベンチャー : 効果音042", "アドベンチャー : 効果音043",
    "アドベンチャー : 効果音044", "アドベンチャー : 効果音045", "アドベンチャー : 効果音046",
    "アドベンチャー : 効果音047", "アドベンチャー : 効果音048", "アドベンチャー : 効果音049",
    "アドベンチャー : 効果音050", "アドベンチャー : 効果音051", "アドベンチャー : 効果音052",
    "アドベンチャー : 効果音053", "アドベンチャー : 効果音054", "アドベンチャー : 効果音055",
    "アドベンチャー : 効果音056", "アドベンチャー : 効果音057", "アドベンチャー : 効果音058", "マルチ : 入室",
    "マルチ : 退室", "マルチ : スタンプ", "選択", "レッスン : キャライベント開始",
    "レッスン : ゲストイベント開始", "協力ライブリザルト : ウィンドウ移動", "協力ライブリザルト : ランク移動",
    "協力ライブリザルト : アピールランク2〜5", "協力ライブリザルト : アピールランク1", "学園 : イベント開始",
    "学園 : 会話タップ");
// The order is this type's own and cannot be copied from SeType. Counting the empty entry as 0,
// the switching sound is at 6 here but at 2 there, so a value of one type must not be used to look
// up the other.
KELM_ENUM_COMMENTS(LocalSeType, "", "決定音タイプ1", "決定音タイプ2", "否定音タイプ1", "ウィンドウ開く",
                   "ダイアログ開く", "切替");
// The same 17 songs, three for each of five units and two for everyone, come three times in the
// same order: first marked as previews, then without a mark, and again without a mark after the
// one full version. The last two runs repeat each other's texts word for word. The text of unit
// A's song 0001, for one, fits two members, so a description cannot serve to find its member.
KELM_ENUM_COMMENTS(
    BgmType, "", "ホーム画面", "ライブリザル", "レッスンリザルト", "レッスン中", "アイドルスフィア",
    "アイドルメニュー階層内", "プロデュースメニュー階層内", "ガチャ : メニュー", "ガチャ : 入手演出時",
    "イベント一覧", "ミッション", "マルチ", "アドベンチャー : 通常", "アドベンチャー : 楽しげ",
    "アドベンチャー : 悲しげ", "アドベンチャー : 緊迫", "アドベンチャー : 大団円", "アドベンチャー : 通常2",
    "アドベンチャー : コミカル", "アドベンチャー : 勢（Theme1）", "アドベンチャー : 大団円2（Theme2）",
    "アドベンチャー : Themeインスト", "ユニットA 楽曲0001番 試聴用", "ユニットA 楽曲0002番 試聴用",
    "ユニットA 楽曲0005番 試聴用", "ユニットB 楽曲0001番 試聴用", "ユニットB 楽曲0003番 試聴用",
    "ユニットB 楽曲0004番 試聴用", "ユニットC 楽曲0001番 試聴用", "ユニットC 楽曲0004番 試聴用",
    "ユニットC 楽曲0006番 試聴用", "ユニットD 楽曲0001番 試聴用", "ユニットD 楽曲0003番 試聴用",
    "ユニットD 楽曲0005番 試聴用", "ユニットE 楽曲0001番 試聴用", "ユニットE 楽曲0003番 試聴用",
    "ユニットE 楽曲0006番 試聴用", "全員 楽曲0001番 試聴用", "全員 楽曲0002番 試聴用", "ユニットA 楽曲0001番",
    "ユニットA 楽曲0002番", "ユニットA 楽曲0005番", "ユニットB 楽曲0001番", "ユニットB 楽曲0003番",
    "ユニットB 楽曲0004番", "ユニットC 楽曲0001番", "ユニットC 楽曲0004番", "ユニットC 楽曲0006番",
    "ユニットD 楽曲0001番", "ユニットD 楽曲0003番", "ユニットD 楽曲0005番", "ユニットE 楽曲0001番",
    "ユニットE 楽曲0003番", "ユニットE 楽曲0006番", "全員 楽曲0001番", "全員 楽曲0002番",
    "全員 楽曲0002番 フル", "ユニットA 楽曲0001番", "ユニットA 楽曲0002番", "ユニットA 楽曲0005番",
    "ユニットB 楽曲0001番", "ユニットB 楽曲0003番", "ユニットB 楽曲0004番", "ユニットC 楽曲0001番",
    "ユニットC 楽曲0004番", "ユニットC 楽曲0006番", "ユニットD 楽曲0001番", "ユニットD 楽曲0003番",
    "ユニットD 楽曲0005番", "ユニットE 楽曲0001番", "ユニットE 楽曲0003番", "ユニットE 楽曲0006番",
    "全員 楽曲0001番", "全員 楽曲0002番", "タップタイミング用", "学園パート");
KELM_ENUM_COMMENTS(LocalBgmType, "", "タイトル用");
// Eight of these texts, the two for the live versus scene, the five for units and the one for a
// card, also occur word for word in SeType. A text shown without its type does not tell a jingle
// from a sound effect.
KELM_ENUM_COMMENTS(JingleType, "", "練習合成中 : 成功", "練習合成中 : 大成功", "特訓合成中",
                   "潜在能力解放合成中 : 成功", "潜在能力解放合成中 : 失敗", "限界突破中", "イベント結果発表",
                   "総選挙結果発表", "覚醒", "ライブVS", "ライブVS ロゴ", "ガチャ ユニットA出現時",
                   "ガチャ ユニットB出現時", "ガチャ ユニットC出現時", "ガチャ ユニットD出現時",
                   "ガチャ ユニットE出現時", "ガチャ カード出現時");
// Nothing but the empty first entry, so ToComment has no text to give for this type until a jingle
// is added both here and in the enum.
KELM_ENUM_COMMENTS(LocalJingleType, "");
// One general title call, then 28 title calls by character and 28 introductions in the same
// character order. Counting the empty entry as 0, A1 has the title call at 2 and the introduction
// at 30, and S2 has them at 29 and 57. A new character needs an entry at the same place in both
// runs to keep them in step.
KELM_ENUM_COMMENTS(LocalVoiceType, "", "タイトルコール", "A1タイトルコール", "A2タイトルコール",
                   "A3タイトルコール", "A4タイトルコール", "A5タイトルコール", "B1タイトルコール",
                   "B2タイトルコール", "B3タイトルコール", "B4タイトルコール", "B5タイトルコール",
                   "C1タイトルコール", "C2タイトルコール", "D1タイトルコール", "D2タイトルコール",
                   "D3タイトルコール", "D4タイトルコール", "D5タイトルコール", "E1タイトルコール",
                   "E2タイトルコール", "E3タイトルコール", "E4タイトルコール", "V1タイトルコール",
                   "V2タイトルコール", "V3タイトルコール", "V4タイトルコール", "V5タイトルコール",
                   "S1タイトルコール", "S2タイトルコール", "A1キャラ紹介", "A2キャラ紹介", "A3キャラ紹介",
                   "A4キャラ紹介", "A5キャラ紹介", "B1キャラ紹介", "B2キャラ紹介", "B3キャラ紹介",
                   "B4キャラ紹介", "B5キャラ紹介", "C1キャラ紹介", "C2キャラ紹介", "D1キャラ紹介",
                   "D2キャラ紹介", "D3キャラ紹介", "D4キャラ紹介", "D5キャラ紹介", "E1キャラ紹介",
                   "E2キャラ紹介", "E3キャラ紹介", "E4キャラ紹介", "V1キャラ紹介", "V2キャラ紹介",
                   "V3キャラ紹介", "V4キャラ紹介", "V5キャラ紹介", "S1キャラ紹介", "S2キャラ紹介");

namespace {

// Shared by the ConvertToString functions below. The explicit conversion builds an owned string,
// so callers can keep the result.
template <class E>
string NameOf(E type) {
    return string(EnumName(type));
}

} // namespace

string SeTypeExt::ToComment(SeType type) {
    return EnumUtils<SeType>::ToComment(type);
}

string LocalSeTypeExt::ConvertToString(LocalSeType type) {
    return NameOf(type);
}

LocalSeType LocalSeTypeExt::ConvertToEnum(string_view name) {
    return EnumUtils<LocalSeType>::FromString(name);
}

string LocalSeTypeExt::ToComment(LocalSeType type) {
    return EnumUtils<LocalSeType>::ToComment(type);
}

// The name is what tells apart the songs that share a description, since no two members of an enum
// have the same name.
string BgmTypeExt::ConvertToString(BgmType type) {
    return NameOf(type);
}

BgmType BgmTypeExt::ConvertToEnum(string_view name) {
    return EnumUtils<BgmType>::FromString(name);
}

string BgmTypeExt::ToComment(BgmType type) {
    return EnumUtils<BgmType>::ToComment(type);
}

string LocalBgmTypeExt::ConvertToString(LocalBgmType type) {
    return NameOf(type);
}

LocalBgmType LocalBgmTypeExt::ConvertToEnum(string_view name) {
    return EnumUtils<LocalBgmType>::FromString(name);
}

string LocalBgmTypeExt::ToComment(LocalBgmType type) {
    return EnumUtils<LocalBgmType>::ToComment(type);
}

string JingleTypeExt::ConvertToString(JingleType type) {
    return NameOf(type);
}

JingleType JingleTypeExt::ConvertToEnum(string_view name) {
    return EnumUtils<JingleType>::FromString(name);
}

string JingleTypeExt::ToComment(JingleType type) {
    return EnumUtils<JingleType>::ToComment(type);
}

string LocalJingleTypeExt::ConvertToString(LocalJingleType type) {
    return NameOf(type);
}

LocalJingleType LocalJingleTypeExt::ConvertToEnum(string_view name) {
    return EnumUtils<LocalJingleType>::FromString(name);
}

string LocalJingleTypeExt::ToComment(LocalJingleType type) {
    return EnumUtils<LocalJingleType>::ToComment(type);
}

// VoicePlayer::Play(LocalVoiceType) looks up the row by this name, so a renamed member finds its
// row only if the row's key is renamed with it.
string LocalVoiceTypeExt::ConvertToString(LocalVoiceType type) {
    return NameOf(type);
}

// A misspelt name and "NONE" give the same result, so a caller that must tell them apart has to
// look at the name itself.
LocalVoiceType LocalVoiceTypeExt::ConvertToEnum(string_view name) {
    return EnumUtils<LocalVoiceType>::FromString(name);
}

string LocalVoiceTypeExt::ToComment(LocalVoiceType type) {
    return EnumUtils<LocalVoiceType>::ToComment(type);
}

} // namespace kelm
