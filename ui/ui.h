// The one thin layer over Qt Widgets that every window of the program uses.
//
// How the pieces fit together:
//   A window sizes its client area and places its controls in the design's
//   twips (twips.h), asks for fonts by their design names (fonts.h, with the
//   substitutes installed once at start-up) and colours by their &H00BBGGRR&
//   values (colors.h). Its controls are the 3-D set: Panel3D, Button3D,
//   Check3D, Frame3D, plus DesignLabel, ShapeRect, LineShape, SpinButton and
//   the DrawingArea. Everything the user is asked or told goes through
//   ShowMessage (message_box.h), every other window is shown with ExecModal
//   (modal.h), and Beep, LinePrinter, SingleInstanceGuard and BusyCursor stand
//   for the platform's beep, printer, instance query and hourglass. Each of
//   these has a test seam, so a test runs without a display and never hangs.
//   Screen readers get names, roles, indicator states and announcements
//   through accessibility.h.
#pragma once

#include "ui/access_key.h"
#include "ui/accessibility.h"
#include "ui/app_style.h"
#include "ui/beep.h"
#include "ui/bevel.h"
#include "ui/busy_cursor.h"
#include "ui/button3d.h"
#include "ui/check3d.h"
#include "ui/colors.h"
#include "ui/design_label.h"
#include "ui/drawing_area.h"
#include "ui/file_dialog.h"
#include "ui/fonts.h"
#include "ui/frame3d.h"
#include "ui/line_printer.h"
#include "ui/line_shape.h"
#include "ui/message_box.h"
#include "ui/modal.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"
#include "ui/single_instance.h"
#include "ui/spin_button.h"
#include "ui/twips.h"
#include "ui/virtual_keys.h"
