#pragma once
// The colours of the game's interface: dark navy cards, gold for the player and the titles,
// red for the opponent and defeat, green to go on, blue for menus, orange to retry.
#include "tools/spritegen/Canvas.h"

namespace spritegen::palette {

inline const Colour navyDeep = hex(0x0c1122);
inline const Colour navy = hex(0x18213d);
inline const Colour navyLight = hex(0x26345f);
inline const Colour edge = hex(0x5a71c0);
inline const Colour gold = hex(0xffc531);
inline const Colour goldLight = hex(0xfff08a);
inline const Colour goldDark = hex(0xc97a00);
inline const Colour red = hex(0xe8423a);
inline const Colour redLight = hex(0xff8f7a);
inline const Colour redDark = hex(0x9a1217);
inline const Colour green = hex(0x35c66a);
inline const Colour greenDark = hex(0x177a3b);
inline const Colour blue = hex(0x2f8cff);
inline const Colour blueDark = hex(0x1450aa);
inline const Colour orange = hex(0xff8a2a);
inline const Colour orangeDark = hex(0xbd4d08);
inline const Colour white = hex(0xffffff);
inline const Colour ink = hex(0x05070f);

}  // namespace spritegen::palette
