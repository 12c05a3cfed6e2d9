// The producer's profile: name, comment, favourite idol and title, and the records that others see.

#include "core/sequence.h"
#include "core/strings.h"
#include "core/utf.h"
#include "master/charas/chara.h"
#include "master/player/const.h"
#include "master/player/title.h"
#include "protocol/messages/player.h"
#include "protocol/messages/title.h"
#include "server/call.h"

namespace kelm::server {

using enum RESULT_CODE;

// Refuses text that holds a control character or a reserved word, with `otherwise` as the code. A
// word counts anywhere in the lowered text, so "Administrator" is refused, and so is "badminton".
void RequireGoodText(const string& text, bool isMultiline, RESULT_CODE otherwise) {
    static constexpr string_view RESERVED_WORDS[] = {"運営", "admin"};
    const auto isControl = [isMultiline](unsigned char c) {
        // Taking bytes as unsigned lets the UTF-8 bytes from 0x80 up pass; as negative chars they
        // would count as below a space. A tab or carriage return is refused even in multiline
        // text.
        return (c < ' ' && !(isMultiline && c == '\n')) || c == 0x7f;
    };
    const auto isInText = [&](string_view word) { return ToLower(text).find(word) != string::npos; };
    Require(!Any(text, isControl) && !Any(RESERVED_WORDS, isInText), otherwise);
}

namespace {

void PlayerUpdateName(Call& call, const RecvPlayerUpdateName& request) {
    RequireGoodName(request.name);
    call.Player().name = request.name;
}

void PlayerUpdateFreeComment(Call& call, const RecvPlayerUpdateFreeComment& request) {
    // The limit counts UTF-16 units, so a character beyond the basic plane, such as most emoji,
    // takes two.
    Require(static_cast<u32>(Utf16Length(request.free_comment)) <=
                GetValue(CONST_ID::MAX_PLAYER_FREE_COMMENT),
            ERROR_PLAYER_FREE_COMMENT_LENGTH);
    // Line breaks are allowed here, unlike in a name.
    RequireGoodText(request.free_comment, true);
    call.Player().free_comment = request.free_comment;
}

/// Only a title that the producer holds can be worn.
void PlayerUpdateTitle(Call& call, const RecvPlayerUpdateTitle& request) {
    Require(Contains(call.State().title_list, request.title_id), ERROR_NOT_EXISTS);
    call.Player().title_id = request.title_id;
}

void PlayerUpdateFavoriteChara(Call& call, const RecvPlayerUpdateFavoriteChara& request) {
    const Ptr<CharaMst> chara = CharaTable::FindAtCharaId(request.chara_id);
    // An unknown id finds no row, so the pointer is tested before the row is asked.
    Require(chara && chara->IsMain(), ERROR_NOT_EXISTS);
    call.Player().favorite_chara_id = request.chara_id;
}

void PlayerGetMultiInfo(Call& call, const RecvPlayerGetMultiInfo&) {
    call.Send(RecvPlayerUpdateMultiCoopInfoR{call.Player().multi_coop_data});
    call.Send(RecvPlayerUpdateMultiBattleInfoR{call.Player().multi_battle_data});
}

void TitleGetList(Call& call, const RecvTitleGetList&) {
    call.Send(RecvTitleGetListInfoR{call.State().title_list});
}

} // namespace

// A blank name is refused first, under its own code, then one that is too long, then one with
// unfit text. PlayerUpdateName stores the name after all three have passed.
void RequireGoodName(const string& name) {
    Require(!IsNullOrWhiteSpace(name), ERROR_PLAYER_NAME_EMPTY);
    Require(static_cast<u32>(Utf16Length(name)) <= GetValue(CONST_ID::MAX_PLAYER_NAME),
            ERROR_PLAYER_NAME_LENGTH);
    RequireGoodText(name, false);
}

void AddProfileRoutes(Routes& routes) {
    routes.Add(PlayerUpdateName);
    routes.Add(PlayerUpdateFreeComment);
    routes.Add(PlayerUpdateTitle);
    routes.Add(PlayerUpdateFavoriteChara);
    routes.Add(PlayerGetMultiInfo);
    routes.Add(TitleGetList);
}

} // namespace kelm::server
