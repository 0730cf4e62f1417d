#pragma once
// The Qt styles the platform's widgets draw with. For platform/ sources only.
class QStyle;

namespace Sorvel {

// The style of a program whose application the platform makes: Fusion, with the icon of the
// menu bar's overflow button read from its file only when first drawn.
QStyle* CreateApplicationStyle();
// The style the platform's widgets draw with when the application's style is another one (a host
// program's); nullptr when the application draws with it already.
QStyle* PlatformStyle();

}  // namespace Sorvel
