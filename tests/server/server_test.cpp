/*
 * Plays game clients against the server and checks result codes, pushed items, balances and stored
 * state. Most tests let TestClients call the fixture's GameServer directly; one puts an HttpServer
 * between them, and one runs the kelm-server program so that it can be killed. A client normally
 * signs up first, because the key that signs its requests comes from its session cookie. Try
 * returns the result of a request that may be refused, while Do throws on a refusal. State and
 * Balance send a load of their own, which replaces the last reply's items, so Got has to come
 * before them.
 */
#include "base/checkout.h"
#include "base/files.h"
#include "protocol/messages/campus.h"
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/login_bonus.h"
#include "protocol/messages/mission.h"
#include "protocol/messages/player.h"
#include "protocol/messages/shop.h"
#include "server/http_server.h"
#include "server/player.h"
#include "server/test_client.h"
#include "support/checks.h"
#include "support/loopback_listener.h"

#include <signal.h>
#include <sys/wait.h>

namespace kelm::server {
namespace {

using enum RESULT_CODE;
using testing::ElementsAre;

// Runs one request to its end and returns the response. A server living in this same thread must
// be polled through eachTurn, or nobody would answer while the transfer is waited for; a server in
// another process needs no such callback.
HttpResponse Exchange(const string& url, HttpRequest request, const std::function<void()>& eachTurn = {}) {
    request.Url = url;
    const Ptr<HttpTransfer> transfer = HttpTransfer::Start(std::move(request));
    test::PumpNetworkUntil([&] { return transfer->IsDone(); }, eachTurn);
    return transfer->Response();
}

/// The real program.
class ServerProcess {
public:
    explicit ServerProcess(const string& data) {
        // The shell prints its own process id and then exec puts the server in its place under the
        // same id. Without exec the id would be that of the shell, and killing it could leave the
        // server running. Port 0 lets the system pick a free port.
        const string command =
            fmt::format("echo $$; exec '{}' --port 0 --data '{}'", ProgramPath("kelm-server"), data);
        m_output = popen(command.c_str(), "r");
        int port = 0;
        // The blank in the format also matches the line break after the id, so one call reads the
        // shell's line and the server's. It blocks until the server has announced its port, and
        // both numbers must be found.
        if (std::fscanf(m_output, "%d listening on 127.0.0.1:%d", &m_id, &port) != 2)
            Throw(ErrorKind::Io, "kelm-server did not start");
        Url = fmt::format("http://127.0.0.1:{}/", port);
    }
    // A copy would kill the process and close the pipe a second time.
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() {
        // SIGKILL cannot be caught, so the server gets no chance to save anything on its way out.
        // It has to come before pclose, which waits for the process to end.
        kill(m_id, SIGKILL);
        pclose(m_output);
    }

    string Url;

private:
    FILE* m_output;
    int m_id = 0;
};

TEST_F(ServerTest, RefusesBadNames) {
    TestClient client = Device("a");
    client.Do(RecvUserCreate{client.Auth}).Do(RecvLogin{client.Auth});
    // The order matters: the names are tried on one account, so the accepted one creates the
    // player and the valid name after it is refused as a repeat. The kana names have 13 and 12
    // characters, which puts the limit at 12 characters, not bytes.
    const std::pair<string, RESULT_CODE> cases[] = {
        {" ", ERROR_PLAYER_NAME_EMPTY},        {"あいうえおかきくけこさしす", ERROR_PLAYER_NAME_LENGTH},
        {"The Admin", ERROR_NGWORD_FOUND},     {"a\nb", ERROR_NGWORD_FOUND},
        {"あいうえおかきくけこさし", SUCCESS}, {"again", ERROR_ALREADY_DO}};
    // The account is logged in but has no player yet, which is why this test does not use SignUp.
    EXPECT_EQ(client.Try(RecvLoad{}), ERROR_PLAYER_NOT_FOUND);
    for (const auto& [name, result] : cases) EXPECT_EQ(client.Try(RecvPlayerCreate{name}), result) << name;
}

TEST_F(ServerTest, OnlyTheLatestLoginHasASession) {
    // Two devices with the same uuid share one account; the third has a uuid for which no account
    // was created.
    TestClient first = Device("a"), second = Device("a"), stranger = Device("b");
    first.SignUp();
    second.Do(RecvLogin{second.Auth});
    EXPECT_EQ(second.Try(RecvLoad{}), SUCCESS);
    EXPECT_EQ(stranger.Try(RecvLogin{stranger.Auth}), ERROR_USER_NOT_FOUND);
    // The first device still sends the cookie that the second login replaced, and the stranger
    // sends the default one. Both get the same session error.
    for (TestClient* client : {&first, &stranger}) {
        EXPECT_EQ(client->Try(RecvLoad{}), ERROR_SESSION);
        EXPECT_TRUE(client->Has<RecvErrorNotify>());
    }
}

TEST_F(ServerTest, AResendGetsTheSameReplyAndPaysOnce) {
    TestClient client = Device("a");
    client.SignUp();
    const u32 gems = client.Balance(CURRENCY_TYPE::BILLING);
    // Compose fixes the sequence number and the hash, so serving this same object again is a
    // resend, whereas a new Compose or Do would be a new purchase.
    const HttpRequest purchase = client.Compose(RecvShopBuyStaminaRecovery::Id, "{}");
    const Bytes lostReply = game.Serve(purchase).Body;
    EXPECT_EQ(game.Serve(purchase).Body, lostReply);
    // The ping carries a higher sequence number, so the purchase is no longer the latest request
    // when its next copy arrives.
    client.Do(RecvPing{});
    EXPECT_EQ(game.Serve(purchase).Body, lostReply) << "a copy that is overtaken by a later request";
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), gems - 50);

    // The same purchase under a new sequence number is charged again: 50 gems for the three copies
    // above and 50 for this one make 100.
    client.Do(RecvShopBuyStaminaRecovery{});
    EXPECT_EQ(client.Got<RecvCurrencyUpdateAmountR>().amount, gems - 100);
}

TEST_F(ServerTest, AKillAfterAReplyLosesNothing) {
    // The optional allows the process to be replaced in place. The client's transport reads the
    // Url at each request, so it follows the new process to its new port.
    optional<ServerProcess> process(std::in_place, folder / "killed");
    TestClient client([&](const HttpRequest& request) { return Exchange(process->Url, request); }, "a");
    client.SignUp();
    const u32 gems = client.Balance(CURRENCY_TYPE::BILLING);
    const HttpRequest purchase = client.Compose(RecvShopBuyStaminaRecovery::Id, "{}");
    ASSERT_EQ(client.Post(purchase), SUCCESS);

    // emplace destroys the old process, which kills it, before it starts a new one on the same
    // data folder. The client keeps its old cookie, so the resend below succeeds only if the
    // session was stored as well, and the balance shows that the purchase was stored and not
    // charged twice.
    process.emplace(folder / "killed");
    EXPECT_EQ(client.Post(purchase), SUCCESS);
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::BILLING), gems - 50);
}

TEST_F(ServerTest, OneAccountCannotTouchAnothersCards) {
    TestClient owner = Device("a"), thief = Device("b");
    owner.SignUp();
    thief.SignUp();
    // Both players' states are kept as they were, so that the comparisons at the end catch a
    // change on either side and not just in the field that a request aimed at.
    const string ownerBefore = JsonManager::ToJson(owner.State());
    const LoadDataP before = thief.State();
    const u64 foreign = owner.State().card_list[0].card_uniqid;
    // A valid deck with one foreign card in its fifth place, so that this card is the one thing
    // wrong with it.
    MainDeckDataP deck = before.main_deck_data;
    deck.card_uniqid_list[4] = foreign;

    EXPECT_EQ(thief.Try(RecvUpdateCardLock{foreign, 1}), ERROR_CARD_NOT_FOUND);
    EXPECT_EQ(thief.Try(RecvUpdateCardNew{{foreign}}), ERROR_CARD_NOT_FOUND);
    EXPECT_EQ(thief.Try(RecvSetMainDeckData{deck}), ERROR_CARD_NOT_FOUND);
    EXPECT_EQ(JsonManager::ToJson(owner.State()), ownerBefore);
    EXPECT_EQ(JsonManager::ToJson(thief.State()), JsonManager::ToJson(before));
}

TEST_F(ServerTest, TransfersOnlySpareCardsAndPaysForThem) {
    TestClient client = Device("a");
    client.SignUp();
    const LoadDataP before = client.State();
    // Gives the card at this index among those that are in neither row of the main deck and are
    // not the support card. It reads the state from before the test's changes, so an index keeps
    // naming the same card, and at() throws if the box has too few.
    const auto spare = [&](int index) {
        const List<u64> used = ToList(
            Concat(before.main_deck_data.card_uniqid_list, before.main_deck_data.under_card_uniqid_list));
        List<u64> ids;
        for (const CardDataP& card : before.card_list)
            if (!Contains(used, card.card_uniqid) &&
                card.card_uniqid != before.player_data.support_card_uniqid)
                ids.push_back(card.card_uniqid);
        return ids.at(index);
    };
    const u64 locked = spare(0), sold = spare(1), other = spare(2);
    client.Do(RecvUpdateCardLock{locked, 1});
    const u32 coins = client.Balance(CURRENCY_TYPE::FREE);

    // Three of the lists hold the sellable card beside a reason for refusal. Since the number of
    // cards and the coins stay the same afterwards, a list is sold as a whole or not at all.
    const std::pair<List<u64>, RESULT_CODE> refused[] = {
        {{}, ERROR_CARD_UNIQID_DUPLICATE},
        {{sold, sold}, ERROR_CARD_UNIQID_DUPLICATE},
        {{sold, locked}, ERROR_CARD_IS_LOCKED},
        {{before.main_deck_data.card_uniqid_list[0]}, ERROR_CARD_IN_DECK},
        {{before.player_data.support_card_uniqid}, ERROR_CARD_IN_DECK},
        {{sold, 999999}, ERROR_CARD_NOT_FOUND},
    };
    for (const auto& [ids, result] : refused) EXPECT_EQ(client.Try(RecvSellCard{ids}), result) << ids.size();
    EXPECT_EQ(client.State().card_list.size(), before.card_list.size());
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), coins);

    client.Do(RecvSellCard{{sold, other}});
    const LoadDataP after = client.State();
    EXPECT_EQ(after.card_list.size(), before.card_list.size() - 2);
    EXPECT_FALSE(FindBy(after.card_list, &CardDataP::card_uniqid, sold));
    // The sample cards are all of the lowest rarity, which brings 100 coins each.
    EXPECT_EQ(client.Balance(CURRENCY_TYPE::FREE), coins + 200);
}

TEST_F(ServerTest, RefusesBadRequestsAndServesTheNextGoodOne) {
    // The server handles requests only when polled, so the poll is passed to Exchange as the work
    // of each turn.
    HttpServer http(0, [&](const HttpRequest& request) { return game.Serve(request); });
    const auto send = [&](const HttpRequest& request) {
        return Exchange(fmt::format("http://127.0.0.1:{}/", http.Port()), request, [&] { http.Poll(); });
    };
    TestClient client(send, "a");
    client.SignUp();

    // Each case spoils one part of a valid ping, counting on Compose to put Authorization first
    // and Cookie second. The 2 MiB form is expected to give 400 and not 413, so it is not the
    // limit on the body as sent that stops it; the body of 262,145 bytes is one byte over that
    // limit of 256 KiB. The last two fail on the signature: one form has no hash, the other was
    // signed for a different cookie.
    const std::pair<int, std::function<void(HttpRequest&)>> cases[] = {
        {401, [](HttpRequest& request) { request.Headers.RemoveAt(0); }},
        {400, [](HttpRequest& request) { request.Body = ToBytes("garbage"); }},
        {400, [](HttpRequest& request) { request.Body = Packer::PackText("rpc=%"); }},
        {400,
         [](HttpRequest& request) { request.Body = Packer::PackText("rpc=20&a=" + string(2 << 20, 'a')); }},
        {413, [](HttpRequest& request) { request.Body.resize((256 << 10) + 1); }}, // the game API's limit
        {403, [](HttpRequest& request) { request.Body = Packer::PackText("rpc=20&seq=1&param=e30%3d"); }},
        {403, [](HttpRequest& request) { request.Headers[1].Value = "connect.sid=s%3Aother.0"; }},
    };
    for (const auto& [status, spoil] : cases) {
        HttpRequest request = client.Compose(RecvPing::Id, "{}");
        spoil(request);
        EXPECT_EQ(send(request).StatusCode, status);
        // The good ping uses the same session, so a refused request must not end it. The spoilt
        // request has already used up a sequence number, so the server must also accept a gap.
        EXPECT_EQ(client.Do(RecvPing{}).Got<RecvPingR>().server_utc, "2027/01/01 09:00:00");
    }

    const test::LogCapture log;
    // These requests are signed correctly, so they get past the HTTP checks and are refused with a
    // result code in a normal reply: first a flag of the wrong type, then a request number that is
    // not known.
    EXPECT_EQ(client.Post(client.Compose(RecvUpdateCardLock::Id, R"({"lock_flag":"x"})")),
              ERROR_PROTOCOL_IRREGULARITY);
    EXPECT_EQ(client.Post(client.Compose(123456, "{}")), ERROR_PROTOCOL_IRREGULARITY);
    EXPECT_EQ(client.Try(RecvErrorTest{}), ERROR_GENERIC) << "a request that has no handler";
    EXPECT_EQ(client.Try(RecvBackupCheck{}), SUCCESS) << "the check after an account link";
}

TEST_F(ServerTest, ServesOnlyWhatIsInTheContentFolder) {
    WriteFileAtomically(folder / "content/Sounds/a b+c.ogg", "inside");
    WriteFileAtomically(folder / "content-secret", "outside");
    // The link lies inside the content folder but leads out of it, so checking the target's text
    // alone would not be enough to refuse it.
    std::filesystem::create_symlink(folder / "content-secret", folder / "content/link");
    const auto get = [&](const string& target) { return game.Serve({.Url = target}); };

    // The escaped blank is decoded, the plus sign stays a plus sign as it should in a path, and
    // the query is not part of the file name.
    EXPECT_EQ(AsText(get("/Sounds/a%20b+c.ogg?v=1").Body), "inside");
    // Parent folders are tried plainly, with escaped dots and with an escaped slash. The others
    // are the link, a folder, and a real file's name followed by a null character, at which a C
    // string would end.
    for (const string target : {"/../content-secret", "/Sounds/%2e%2e/%2e%2e/content-secret", "/link",
                                "/Sounds", "/..%2fdata/accounts.sqlite", "/Sounds/a%20b+c.ogg%00"})
        EXPECT_EQ(get(target).StatusCode, 404) << target;
    // The target begins with two slashes, so taking off one leaves an absolute path, and
    // std::filesystem drops the base folder when an absolute path is joined to it.
    EXPECT_EQ(get("/" + (folder / "content-secret")).StatusCode, 404);
}

TEST_F(ServerTest, GivesLoginBonusesOnceADay) {
    TestClient client = Device("a");
    client.SignUp();
    const LoginBonusDataP first =
        client.Do(RecvLoadHome{}).Got<RecvLoadHomeInfoR>().load_home_data->login_bonus_data;
    EXPECT_EQ(first.count_login_bonus_list[0].receive_count, 1);
    EXPECT_GT(client.Items.size(), 2u) << "the rewards are pushed";

    // The clock starts at 09:00, so this moves it to 23:59:59 of the same day, when the check must
    // bring no more rewards. One second later, at midnight, the second day's bonus is due.
    now += 15 * 3600 - 1;
    EXPECT_EQ(client.Do(RecvLoginBonusCheck{}).Items.size(), 2u);
    now += 1;
    const LoginBonusDataP next =
        client.Do(RecvLoginBonusCheck{}).Got<RecvLoginBonusCheckInfoR>().login_bonus_data;
    EXPECT_EQ(next.count_login_bonus_list[0].receive_count, 2);
    EXPECT_THAT(next.date_login_bonus_list[0].receive_day, ElementsAre(1, 2));
}

} // namespace
} // namespace kelm::server

namespace kelm::server {
namespace {

TEST_F(ServerTest, SetsACardsAbilitiesAndCostumeOnlyFromWhatItsIdolOwns) {
    TestClient client = Device("a");
    client.SignUp();
    const LoadDataP before = client.State();
    const CardDataP card = before.card_list.at(0);
    // The case below that fills a second ability relies on this card having a single slot.
    ASSERT_EQ(card.ability_slot, 1);
    const u32 chara = CharaIdOf(card);
    // Builds a request that repeats the card's present costume with ability 1 in the first slot,
    // then applies one change. The unchanged request is accepted further down, so each refusal is
    // due to the changed field.
    const auto request = [&](auto change) {
        RecvSettingCard r{card.card_uniqid,
                          static_cast<u8>(chara),
                          card.costume_bodyid,
                          card.costume_headid,
                          card.costume_faceid,
                          card.costume_backid,
                          card.costume_head_disp_flag,
                          card.costume_face_disp_flag,
                          card.costume_back_disp_flag,
                          1,
                          0,
                          0,
                          0};
        change(r);
        return r;
    };

    const std::pair<std::function<void(RecvSettingCard&)>, RESULT_CODE> refused[] = {
        {[](RecvSettingCard& r) { r.ability_id1 = 4; }, ERROR_NOT_EXISTS},    // not learnt
        {[](RecvSettingCard& r) { r.ability_id2 = 2; }, ERROR_DATA_MISMATCH}, // beyond the slots
        {[](RecvSettingCard& r) { r.chara_id += 1; }, ERROR_DATA_MISMATCH},
        {[](RecvSettingCard& r) { r.costume_bodyid = 0; }, ERROR_DATA_MISMATCH},
        {[](RecvSettingCard& r) { r.costume_headid = 999999; }, ERROR_NOT_EXISTS},
        {[](RecvSettingCard& r) { r.costume_face_disp_flag = 2; }, ERROR_DATA_MISMATCH},
        {[](RecvSettingCard& r) { r.card_uniqid = 999999; }, ERROR_CARD_NOT_FOUND},
    };
    for (int i = 0; const auto& [change, result] : refused)
        EXPECT_EQ(client.Try(request(change)), result) << "case " << i++;
    EXPECT_EQ(JsonManager::ToJson(client.State().card_list), JsonManager::ToJson(before.card_list));

    client.Do(request([](RecvSettingCard&) {}));
    EXPECT_EQ(client.Got<RecvSettingCardInfoR>().card_data->ability_id1, 1u);
    // Loaded into a variable because FindBy returns a pointer into the list. The fresh load shows
    // that the ability was stored and not merely repeated in the reply.
    const LoadDataP after = client.State();
    EXPECT_EQ(FindBy(after.card_list, &CardDataP::card_uniqid, card.card_uniqid)->ability_id1, 1u);
}

} // namespace
} // namespace kelm::server

namespace kelm::server {
namespace {

TEST_F(ServerTest, KeepsUnitsInSavedSlotsAndLoadsThemBack) {
    TestClient client = Device("a");
    client.SignUp();
    const LoadDataP before = client.State();
    const MainDeckDataP first = before.main_deck_data;

    // The numbers just outside the slots 1 to 20. The plus sign turns the u8 into an int, which
    // would otherwise be printed as a character.
    for (const u8 slot : {0, 21})
        EXPECT_EQ(client.Try(RecvSetSaveDeckData{slot}), ERROR_DATA_MISMATCH) << +slot;
    // The first save of a slot is answered with an insert item; saving it again, further down,
    // brings an update item.
    client.Do(RecvSetSaveDeckData{3});
    const SaveDeckDataP saved = client.Got<RecvSaveDeckInsertR>().save_deck_data;
    EXPECT_EQ(saved.card_uniqid_list, first.card_uniqid_list);
    const CardDataP& centre = *FindBy(before.card_list, &CardDataP::card_uniqid, first.card_uniqid_list[0]);
    EXPECT_EQ(saved.costume_data_ce.bodyid, centre.costume_bodyid);

    // A name is checked; a slot that is saved again keeps it.
    const std::pair<string, RESULT_CODE> names[] = {{"  ", ERROR_DECK_NAME_EMPTY},
                                                    {string(17, 'a'), ERROR_DECK_NAME_LENGTH},
                                                    {"a\tb", ERROR_DECK_NAME_LENGTH}};
    for (const auto& [name, result] : names)
        EXPECT_EQ(client.Try(RecvSetSaveDeckName{3, name}), result) << name;
    EXPECT_EQ(client.Try(RecvSetSaveDeckName{4, "Stars"}), ERROR_NOT_EXISTS);
    client.Do(RecvSetSaveDeckName{3, "Stars"});
    client.Do(RecvSetSaveDeckData{3});
    EXPECT_EQ(client.Got<RecvSaveDeckUpdateR>().save_deck_data.deck_name, "Stars");

    // Loading makes the slot's cards the main unit, which is pushed ahead of the reply.
    MainDeckDataP swapped = first;
    // Swapping a card between the two rows keeps the same ten cards in the unit, so the deck
    // remains valid but differs from the saved one, and loading has something to restore.
    std::swap(swapped.card_uniqid_list[0], swapped.under_card_uniqid_list[0]);
    client.Do(RecvSetMainDeckData{swapped});
    client.Do(RecvLoadSaveDeckData{3});
    EXPECT_EQ(client.Got<RecvMainDeckUpdateR>().main_deck_data.card_uniqid_list, first.card_uniqid_list);

    client.Do(RecvDeleteSaveDeck{3});
    EXPECT_EQ(client.Got<RecvSaveDeckRemoveR>().save_deck_num, List<u8>{3});
    EXPECT_EQ(client.Try(RecvLoadSaveDeckData{3}), ERROR_NOT_EXISTS);
    EXPECT_TRUE(client.State().save_deck_data_list.empty());
}

} // namespace
} // namespace kelm::server

namespace kelm::server {
namespace {

TEST_F(ServerTest, DressesAnIdolOnlyInWhatSheOwns) {
    TestClient client = Device("a");
    client.SignUp();
    const LoadDataP before = client.State();
    const CharaDataP chara = before.chara_list.at(0);
    const u8 id = static_cast<u8>(chara.chara_id);
    // A body costume is required, while the 0 for head, face and back is accepted in the last
    // request and leaves those places bare.
    EXPECT_EQ(client.Try(RecvCharaCostumeSetting{id, 0, 0, 0, 0}), ERROR_DATA_MISMATCH);
    EXPECT_EQ(client.Try(RecvCharaCostumeSetting{id, 999999, 0, 0, 0}), ERROR_NOT_EXISTS);
    EXPECT_EQ(client.Try(RecvCharaCostumeSetting{200, chara.costume_bodyid, 0, 0, 0}), ERROR_NOT_EXISTS);
    EXPECT_EQ(JsonManager::ToJson(client.State().chara_list), JsonManager::ToJson(before.chara_list));
    client.Do(RecvCharaCostumeSetting{id, chara.costume_bodyid, 0, 0, 0});
    const LoadDataP after = client.State();
    const CharaDataP& dressed = *FindBy(after.chara_list, &CharaDataP::chara_id, chara.chara_id);
    EXPECT_EQ(std::tuple(dressed.costume_bodyid, dressed.costume_headid, dressed.costume_faceid,
                         dressed.costume_backid),
              std::tuple(chara.costume_bodyid, 0u, 0u, 0u));
}

} // namespace
} // namespace kelm::server

namespace kelm::server {
namespace {

TEST_F(ServerTest, KeepsAnIdolsCostumeSetsAndDressesACardInOne) {
    TestClient client = Device("a");
    client.SignUp();
    const LoadDataP before = client.State();
    const CardDataP card = before.card_list.at(0);
    const u32 chara = CharaIdOf(card);
    // A valid set in slot 2, which the cases below copy and spoil in one field each.
    const CostumeSetDataP set{chara, 2, "Stage", card.costume_bodyid, 0, 0, 0, 0, 0, 0};

    const std::pair<std::function<void(CostumeSetDataP&)>, RESULT_CODE> refused[] = {
        {[](CostumeSetDataP& s) { s.set_num = 21; }, ERROR_DATA_MISMATCH},
        {[](CostumeSetDataP& s) { s.set_name = " "; }, ERROR_COSTUME_SET_NAME_EMPTY},
        {[](CostumeSetDataP& s) { s.set_name = string(17, 'a'); }, ERROR_COSTUME_SET_NAME_LENGTH},
        {[](CostumeSetDataP& s) { s.costume_headid = 999999; }, ERROR_NOT_EXISTS},
    };
    for (const auto& [change, result] : refused) {
        CostumeSetDataP bad = set;
        change(bad);
        EXPECT_EQ(client.Try(RecvSetCostumeSet{bad}), result);
    }
    client.Do(RecvSetCostumeSet{set});
    client.Do(RecvSetCostumeSetName{chara, 2, "Encore"});
    client.Do(RecvGetCostumeSetList{chara});
    const List<CostumeSetDataP> sets = client.Got<RecvGetCostumeSetListInfoR>().costume_list;
    // A single set also shows that the refused ones left nothing behind.
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].set_name, "Encore");

    EXPECT_EQ(client.Try(RecvLoadCostumeSet{card.card_uniqid, chara, 3}), ERROR_NOT_EXISTS);
    client.Do(RecvLoadCostumeSet{card.card_uniqid, chara, 2});
    EXPECT_EQ(client.Got<RecvLoadCostumeSetInfoR>().card_data.costume_bodyid, card.costume_bodyid);
    // This request takes the set's number before the idol, the other way round from the naming and
    // loading requests.
    client.Do(RecvDeleteCostumeSet{2, chara});
    client.Do(RecvGetCostumeSetList{chara});
    EXPECT_TRUE(client.Got<RecvGetCostumeSetListInfoR>().costume_list.empty());
}

// The costume screen dresses the idol herself in a card of no number, which the set then dresses in her
// stead.
TEST_F(ServerTest, PutsASetOnTheIdolHerselfForTheCardOfNoNumber) {
    game.AllowsCheats = true;
    TestClient client = Device("a");
    client.SignUp();
    const CharaDataP chara = client.State().chara_list.at(0);
    // Adds body 111 and head 201 to what the idol owns, since a set may only name owned costumes.
    // The server takes this command because cheats were allowed above.
    client.Do(RecvCheatCommand{"ADD_COSTUME", {std::to_string(chara.chara_id), "111", "201"}});
    client.Do(RecvSetCostumeSet{{chara.chara_id, 1, "Stage", 111, 201, 0, 0, 0, 1, 1}});
    EXPECT_EQ(client.Try(RecvLoadCostumeSet{0, chara.chara_id, 2}), ERROR_NOT_EXISTS);

    client.Do(RecvLoadCostumeSet{0, chara.chara_id, 1});
    // There is no card to send back for number 0, so the result is read from the idol's own record
    // in a fresh load.
    EXPECT_FALSE(client.Has<RecvLoadCostumeSetInfoR>());
    const LoadDataP after = client.State();
    const CharaDataP& dressed = *FindBy(after.chara_list, &CharaDataP::chara_id, chara.chara_id);
    EXPECT_EQ(std::tuple(dressed.costume_bodyid, dressed.costume_headid, dressed.costume_faceid,
                         dressed.costume_backid),
              std::tuple(111u, 201u, 0u, 0u));
}

} // namespace
} // namespace kelm::server
