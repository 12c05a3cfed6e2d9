#include "title/tutorial/tutorial_skip_task.h"

#include "base/enum.h"
#include "support/player_test.h"
#include "ui/kit_test.h"
#include "ui/tutorial/tutorial_skip.h"
#include "ui/tutorial_skip_dialog.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

/// The skip dialog over the offline player with no step of the tutorial
/// finished and no favourite.
class TutorialSkipTaskTest : public KitTest {
protected:
    TutorialSkipTaskTest() {
        Show(string(TUTORIAL_SKIP_DIALOG));
        TutorialSkipUI::SetInstance(Get<TutorialSkipUI>("tutorialSkipUI"));
        LogInSampleOfflinePlayer();
        Restart();
    }
    ~TutorialSkipTaskTest() override {
        PlayerState::Clear();
        ConfigManager::SetServerType(Config().m_server);
    }

    /// Nothing of the tutorial played, and nobody chosen.
    static void Restart() {
        for (const TUTORIAL_FLAG step : TutorialFlagUtils::ListWithoutNone())
            MngTutorialFlag::SetTutorialFlag(false, step);
        MngPlayerData::SetFavoriteCharaId(0);
    }

    /// The finished steps, by value.
    static List<int> Finished() {
        List<int> finished;
        for (const TUTORIAL_FLAG step : TutorialFlagUtils::ListWithoutNone())
            if (MngTutorialFlag::IsEnded(step)) finished.push_back(static_cast<int>(step));
        return finished;
    }
};

// Each answer marks the steps up to it, and a favourite is chosen only with the step of choosing her. The
// same task plays again for each answer.
TEST_F(TutorialSkipTaskTest, MarksTheStepsUpToTheAnswerAndChoosesIdolOneWithTheFavouriteStep) {
    TutorialSkipTask task;
    const struct {
        const char* tap;
        List<int> finished;
        u32 favorite;
    } cases[] = {
        {"Play It", {}, 0},
        {"Skip All", {1, 2, 3, 4, 5, 6, 7, 8}, 1},
        {"ADV_AFTER_LIVE_PLAY", {1, 2}, 0},
        {"LESSON_PLAY", {1, 2, 3, 4, 5}, 1},
    };
    for (const auto& [tap, finished, favorite] : cases) {
        SCOPED_TRACE(tap);
        Restart();
        bool isCompleted = false;
        task.Play([&] { isCompleted = true; });
        StepSeconds(0.5f);
        const string_view text = tap;
        if (text == "Play It" || text == "Skip All") {
            TapText(tap);
        } else {
            const optional<Vec2> row = TutorialSkipRowAt(text);
            ASSERT_TRUE(row) << "No row reads " << text;
            Tap(*row);
        }
        StepSeconds(1);
        EXPECT_TRUE(isCompleted);
        EXPECT_THAT(Finished(), testing::ElementsAreArray(finished));
        EXPECT_EQ(MngPlayerData::FavoriteCharaId(), favorite);
    }
}

TEST_F(TutorialSkipTaskTest, AFinishedTutorialAsksNothing) {
    MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::TUTORIAL_END);
    bool isCompleted = false;
    TutorialSkipTask().Play([&] { isCompleted = true; });
    EXPECT_TRUE(isCompleted);
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

} // namespace
} // namespace kelm
