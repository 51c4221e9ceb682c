// The colours and measures that make all screens one app.
#pragma once

#include "platform/color.hpp"
#include "platform/geometry.hpp"

#include <array>

namespace quorbix::theme {

inline constexpr Color white{0xFFFFFF};
inline constexpr Color paper{0xF7F3EA};
inline constexpr Color ink{0x22303C};
inline constexpr Color mutedInk{0x5D6B77};
inline constexpr Color paperLip{0xDDD5C3};

inline constexpr Color action{0xFFC23C};
inline constexpr Color actionLip{0xD4930A};
inline constexpr Color right{0x1F8A4C};
inline constexpr Color wrong{0xD23B48};
inline constexpr Color heart{0xFF8C93};
/// Points and other highlights on a coloured backdrop.
inline constexpr Color gold{0xFFD666};

inline constexpr Color tile{0xFFFDF7};
inline constexpr Color blueTile{0x8FD3FF};
inline constexpr Color yellowTile{0xFFD666};
inline constexpr Color greenTile{0xA8E69A};
inline constexpr Color pinkTile{0xFFB3C7};
inline constexpr std::array tileColors{blueTile, yellowTile, greenTile, pinkTile};

/// On a coloured backdrop: what is sunk into it, and what lies on it.
inline constexpr Color well{0x000000, 0.22};
inline constexpr Color glass{0xFFFFFF, 0.2};
inline constexpr Color scrim{0x101820, 0.62};

inline constexpr Fill shell{Color{0x17858F}, Color{0x0D5560}};
inline constexpr Fill wordSearch{Color{0x1F7FD1}, Color{0x14549A}};
inline constexpr Fill wordBuilding{Color{0xC9631A}, Color{0x96400F}};
inline constexpr Fill spelling{Color{0x2A8A4A}, Color{0x17603A}};
inline constexpr Fill quizzes{Color{0x7A55D6}, Color{0x4F3199}};
inline constexpr Fill grammar{Color{0x4A63D8}, Color{0x2C3D96}};
inline constexpr Fill guessing{Color{0xCF4470}, Color{0x962A52}};
inline constexpr Fill wordPuzzles{Color{0xA8479F}, Color{0x702C6B}};
inline constexpr Fill numbers{Color{0x12857A}, Color{0x0A544E}};
inline constexpr Fill arcade{Color{0x2B3A67}, Color{0x161F3D}};

inline constexpr double cardCorner = 18;
inline constexpr double tileCorner = 9;
inline constexpr double pillCorner = 1000;
inline constexpr double margin = 16;
inline constexpr double gap = 12;
inline constexpr double touchSize = 44;
inline constexpr double smallestText = 11;

} // namespace quorbix::theme

/// The places at the top of the stage that are the same in every game.
namespace quorbix::top_bar {

inline constexpr double height = 66;
inline constexpr Rect exit{12, 12, 44, 44};
inline constexpr Rect score{68, 16, 126, 36};
inline constexpr Rect clock{206, 16, 126, 36};
/// The room of both pills, for a title or for one pill alone.
inline constexpr Rect middle = score.united(clock);
inline constexpr Rect mute{344, 12, 44, 44};
inline constexpr Rect lives{68, 66, 264, 26};

} // namespace quorbix::top_bar
