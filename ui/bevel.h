// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting helpers of the classic 3-D look shared by the 3-D controls: light
// comes from the top left, so a raised edge is white at the top and left and
// grey at the bottom and right; an inset edge is the other way round.
#pragma once

#include "ui/colors.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

namespace tav::ui {

enum class Bevel { None, Raised, Inset };

// The 3-D effect of a caption: raised or inset, with a light (one-sided) or a
// heavy (two-sided) shading. Inset captions look engraved into the face.
enum class CaptionEffect { None, RaisedLight, RaisedHeavy, InsetLight, InsetHeavy };

// Draws `width` rings of bevel just inside `rect` and returns the rectangle
// left inside them.
QRect DrawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width,
                QColor highlight = kButtonHighlight, QColor shadow = kButtonShadow);

// The pressed look of a face: `width` rows of shadow at the top and the left
// only. Returns the rectangle left inside the `width` rings.
QRect DrawSunken(QPainter& painter, const QRect& rect, int width);

// A one-pixel rectangle outline just inside `rect`.
void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color);

// Draws text with its 3-D effect (the shading lies one pixel off the text).
// `flags` are Qt::AlignmentFlag | Qt::TextFlag values.
void DrawCaption(QPainter& painter, const QRect& rect, int flags, const QString& text,
                 const QColor& color, CaptionEffect effect);

// The disabled look: grey text with a white shade below and right of it.
void DrawEtchedCaption(QPainter& painter, const QRect& rect, int flags, const QString& text);

// A dotted focus rectangle (every other pixel), just inside `rect`.
void DrawFocusRect(QPainter& painter, const QRect& rect, const QColor& color = kBlack);

} // namespace tav::ui
