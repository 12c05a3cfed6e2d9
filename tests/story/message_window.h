#pragma once

namespace kelm::adventure {

/// A message window with a name plate, an arrow and a writer of its own, in an object named "message".
inline constexpr const char* MESSAGE_WINDOW =
    R"(<Widget name="message" with="MessageUI" messageWriteEffect="window/text" MessageUI.messageUI="window/text">
         <Widget name="window">
           <Widget name="nameSheetUI"><Label name="nameUI"/></Widget>
           <Label name="text" size="400 100" with="MessageWriteEffect"/>
           <Widget name="arrowUI"/>
           <Sprite name="mobCharacterUI"/>
         </Widget>
       </Widget>)";

} // namespace kelm::adventure
