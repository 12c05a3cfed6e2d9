#pragma once

#include "base/action.h"
#include "base/fields.h"
#include "base/list.h"
#include "base/types.h"

// When each thing of the credit roll appears. Times are seconds from the start of the roll.

namespace kelm {
struct CreditMst;
struct EndingPictureMst;
} // namespace kelm

namespace kelm::ending {

struct FadeTimeData {
    float m_inTime = 0;
    float m_keepTime = 0;
    float m_outTime = 0;
    KELM_FIELDS(m_inTime, m_keepTime, m_outTime)

    float InTime() const { return m_inTime; }
    float KeepTime() const { return m_keepTime; }
    float OutTime() const { return m_outTime; }
    float EndTime() const { return m_inTime + m_keepTime + m_outTime; }
};

/// A text or picture of the roll.
struct ScrollObjectData {
    enum class Position : i32 { Center, Left, Right };

    Position m_position = Position::Center;
    /// For a picture, its key.
    string m_text;
    /// When its top crosses the bottom of the screen, and how long it takes to leave at the top.
    float m_startingTime = 0;
    float m_endTime = 0;
    /// From the top of the whole roll, in design units.
    float m_positionY = 0;
    float m_height = 0;
    Action<> m_onEnded;

    ScrollObjectData() = default;
    ScrollObjectData(Position position, string text, float y, float height)
        : m_position(position), m_text(std::move(text)), m_positionY(y), m_height(height) {}

    /// The objects of one row at `y`: a left text alone stands in the centre; otherwise the left text on the
    /// left and the right text on the right, each where it is not empty.
    static List<ScrollObjectData> CreateFromCreditMst(const CreditMst& row, float y, float height);
    /// Times it for a roll that starts at `offsetTime` and rises `secPerHeight` seconds per unit.
    void Setup(float offsetTime, float secPerHeight, float screenHeight);

    Position AnchorPosition() const { return m_position; }
    const string& Text() const { return m_text; }
    const string& TexName() const { return m_text; }
    float PositionY() const { return m_positionY; }
    float Height() const { return m_height; }
    float StartingTime() const { return m_startingTime; }
    float GetStartingTime() const { return m_startingTime; }
    float EndTime() const { return m_endTime; }
    bool IsTexture() const { return m_text.ends_with(".png"); }
    void OnEnded() const { m_onEnded(); }
};

/// A picture of the slideshow beside the roll.
struct PictureData {
    string m_texName;
    float m_startingTime = 0;
    Action<> m_onEnded;

    const string& TexName() const { return m_texName; }
    float GetStartingTime() const { return m_startingTime; }
};

/// The slideshow: one picture after another at equal steps, each with the same fade.
struct PictureSchedule {
    List<PictureData> m_pictures;
    /// From one picture to the next; the whole time for a table without pictures.
    float m_timeStep = 0;
    FadeTimeData m_fadeTimeData;
};

/// Shares the time from `startOffset` to `endTime` among the rows, in table order. A picture stays until
/// `interval` before the next one starts.
PictureSchedule CreatePictureData(const List<Ptr<EndingPictureMst>>& rows, float startOffset, float endTime,
                                  float interval, float fadeInTime, float fadeOutTime);

/// Stacks the rows, and times them so that at one speed the first enters at `startTime` and the last has left
/// at `endTime`.
List<ScrollObjectData> LayOutCredits(const List<Ptr<CreditMst>>& rows, const Func<float(CreditMst)>& heightOf,
                                     float screenHeight, float startTime, float endTime);

} // namespace kelm::ending
