// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The 3-D control set: how each control looks (pixels of its rendering) and
// how its access key acts.
#include "ui/button3d.h"
#include "ui/check3d.h"
#include "ui/colors.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/frame3d.h"
#include "ui/line_shape.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"
#include "ui/text_fit.h"
#include "ui/twips.h"
#include "ui/window_look.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tav::ui {
namespace {

// grab() paints the widget into a pixmap even if it was never shown, so most looks need no window
// on the screen. RGB32 makes each pixel opaque, which lets the helpers compare it with
// QColor::rgb() exactly. Pixel positions match widget positions at a device pixel ratio of 1.
QImage Render(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor At(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

int Count(const QImage& image, const QColor& color, const QRect& area) {
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence `<=`. The area
    // must lie within the image, since pixel() has no meaningful result outside it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color.rgb()) ++n;
    return n;
}

int Count(const QImage& image, const QColor& color) {
    return Count(image, color, image.rect());
}

// Text is antialiased: its pixels are near the colour rather than exactly it.
int CountNear(const QImage& image, const QColor& color, const QRect& area, int tolerance = 48) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // Each channel is compared by itself and the tolerance is inclusive. With the default
            // of 48, dark red (128, 0, 0) matches (176, 48, 48) but not (177, 0, 0).
            const QColor c(image.pixel(x, y));
            if (qAbs(c.red() - color.red()) <= tolerance &&
                qAbs(c.green() - color.green()) <= tolerance &&
                qAbs(c.blue() - color.blue()) <= tolerance)
                ++n;
        }
    return n;
}

// A shown, active window, so that access keys reach its buttons.
class ActiveWindow : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(400, 200);
        window.show();
        window.activateWindow();
        // Activation is asynchronous, and Qt matches access keys only in the active window. A
        // fatal failure here in SetUp() keeps the test body from running, so no test reports a
        // missing click for want of activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
};

using AccessKeys = ActiveWindow;

TEST_F(AccessKeys, ClickTheButtonBeforeTheNextEventIsHandled) {
    auto* deg = new Button3D("&Deg", &window);
    deg->setGeometry(10, 10, 45, 21);
    // The fixture's window is already visible, and Qt leaves a child added to a visible parent
    // hidden until it is shown. Without this call the access key would find no button.
    deg->show();
    QSignalSpy clicked(deg, &QAbstractButton::clicked);
    // -1 means that the edit's slot never ran, which a count of 0 could not be told from.
    qsizetype clicksSeenByNextKey = -1;
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 50, 100, 21);
    edit->show();
    edit->setFocus();
    // The slot reads the count while the next key is being handled, so it shows the order of the
    // two events and not just their final totals. textEdited is sent for typed changes, not for
    // setText().
    QObject::connect(edit, &QLineEdit::textEdited, [&] { clicksSeenByNextKey = clicked.count(); });

    QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
    // No event loop has run since the key: an animated click would still wait.
    EXPECT_EQ(clicked.count(), 1);
    // Qt's animateClick() holds a button down for about 100 ms and clicks from a timer. The button
    // must already be up here, and the wait of 150 ms below is long enough to catch such a timer.
    EXPECT_FALSE(deg->isDown());
    QTest::keyClick(edit, Qt::Key_5);
    EXPECT_EQ(clicksSeenByNextKey, 1);
    QTest::qWait(150); // and no late second click from a timer
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(AccessKeys, DisabledOrHiddenButtonsIgnoreThem) {
    auto* x = new Button3D("&x", &window);
    x->setEnabled(false);
    x->show();
    auto* hidden = new Button3D("&Graph Scr", &window);
    hidden->hide();
    auto* graph = new Button3D("&GRAPH", &window);
    graph->show();
    QSignalSpy xClicked(x, &QAbstractButton::clicked);
    QSignalSpy hiddenClicked(hidden, &QAbstractButton::clicked);
    QSignalSpy graphClicked(graph, &QAbstractButton::clicked);
    QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
    // Both "&Graph Scr" and "&GRAPH" claim G. The hidden one must drop out of the matching
    // altogether, or Qt would treat the key as ambiguous and click neither.
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(xClicked.count(), 0);
    EXPECT_EQ(hiddenClicked.count(), 0);
    EXPECT_EQ(graphClicked.count(), 1) << "a hidden twin does not make the key ambiguous";
}

TEST_F(AccessKeys, AmbiguousKeyMovesTheFocusInstead) {
    auto* a = new Button3D("&GRAPH", &window);
    auto* b = new Button3D("&Graph Scr", &window);
    a->show();
    b->show();
    QSignalSpy aClicked(a, &QAbstractButton::clicked);
    QSignalSpy bClicked(b, &QAbstractButton::clicked);
    QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(aClicked.count() + bClicked.count(), 0);
    // Qt moves through the buttons that share a key, one per press, and which comes first is not
    // part of the rule, so either may have the focus.
    EXPECT_TRUE(a->hasFocus() || b->hasFocus());
}

TEST_F(AccessKeys, CheckBoxTogglesAtOnce) {
    auto* marks = new Check3D("&Marks", &window);
    marks->setChecked(true);
    marks->show();
    // The state is read straight after each key with no event loop between, so a delayed toggle
    // would fail. The second press shows that the key works in both directions.
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    EXPECT_FALSE(marks->isChecked());
    QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(marks->isChecked());
}

TEST_F(AccessKeys, SpaceAndEnterClickTheFocusedButtonEnterElsewhereOnlyTheDefault) {
    // Enter is passed to a default button by QDialog. The fixture's window is a plain QWidget, so
    // this test needs a dialog of its own, which must become active in its turn.
    QDialog dialog;
    auto* ok = new Button3D("&Ok", &dialog);
    auto* other = new Button3D("Other", &dialog);
    auto* edit = new QLineEdit(&dialog);
    ok->setGeometry(0, 0, 60, 25);
    other->setGeometry(0, 30, 60, 25);
    edit->setGeometry(0, 60, 60, 25);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy okClicked(ok, &QAbstractButton::clicked);
    QSignalSpy otherClicked(other, &QAbstractButton::clicked);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Space);
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(otherClicked.count(), 2);
    // In a dialog, Qt makes an autoDefault button the default while it has the focus. If that
    // happened here, Enter in another field could click a button that nobody chose.
    EXPECT_FALSE(other->isDefault()) << "focus does not make a button the default";

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    // The total stays at the two clicks made by Space and Enter above, so Enter in the edit
    // reached neither button. Only setDefault() below changes that.
    EXPECT_EQ(okClicked.count() + otherClicked.count(), 2) << "no default button yet";
    ok->setDefault(true);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okClicked.count(), 1);
    EXPECT_EQ(otherClicked.count(), 2);
}

TEST(Button3DLook, RaisedBevelOutlineAndCaptionColour) {
    Button3D button("=");
    button.resize(69, 25);
    button.SetBevelWidth(3);
    button.SetCaptionColor(kDarkBlue);
    button.setFont(DesignFont("Arial", 12, true));
    const QImage img = Render(button);
    // The button is 69 by 25, so its last column is 68 and its last row 24. Samples are taken at
    // the middle of each side, (34, y) and (x, 12), away from the corners where light and shaded
    // edges meet.
    const int mx = 34, my = 12;
    EXPECT_EQ(At(img, mx, 0), kBlack);
    EXPECT_EQ(At(img, 0, my), kBlack);
    EXPECT_EQ(At(img, mx, 24), kBlack);
    // The outline takes pixel 0 and the bevel the next three. At the bottom that is rows 23, 22
    // and 21, at the right columns 67, 66 and 65, so row 4 is the first of the face.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(At(img, mx, i), kWhite) << "top bevel ring " << i;
        EXPECT_EQ(At(img, i, my), kWhite) << "left bevel ring " << i;
        EXPECT_EQ(At(img, mx, 24 - i), kGrey) << "bottom bevel ring " << i;
        EXPECT_EQ(At(img, 68 - i, my), kGrey) << "right bevel ring " << i;
    }
    EXPECT_EQ(At(img, 10, 4), kLightGrey) << "the face starts inside the bevel";
    EXPECT_GT(CountNear(img, kDarkBlue, img.rect()), 10) << "the caption in its colour";
}

TEST(Button3DLook, PressedSinksAndDisabledIsEtched) {
    Button3D button("Del");
    button.resize(41, 21);
    button.setDown(true);
    QImage img = Render(button);
    // Rows 1 and 19 are the first and last inside the outline of a button 21 pixels high. When
    // raised, the shade is at the bottom; pressing moves it to the top.
    EXPECT_EQ(At(img, 20, 1), kGrey) << "a pressed button is shaded at the top";
    EXPECT_EQ(At(img, 20, 19), kLightGrey) << "and no longer at the bottom";

    button.setDown(false);
    button.SetCaptionColor(kDarkRed);
    button.setEnabled(false);
    img = Render(button);
    EXPECT_EQ(CountNear(img, kDarkRed, img.rect()), 0);
    // The area leaves out four pixels on each side, so that the grey of the bevel is not counted
    // as caption. The small tolerance admits only pixels close to the pure grey.
    EXPECT_GT(CountNear(img, kGrey, QRect(4, 4, 33, 13), 16), 5) << "grey caption";
}

TEST(Button3DLook, InsetCaptionShowsOnAFaceOfItsOwnColour) {
    Button3D about("Tav Calc ");
    about.resize(81, 41);
    about.SetBevelWidth(1);
    about.SetCaptionColor(kLightGrey);
    about.setFont(DesignFont("Times New Roman", 13.5, true));
    // This leaves out three pixels on each side, beyond the outline and the bevel of one pixel,
    // whose white and grey would otherwise pass for the caption's effect. At a tolerance of 40
    // white starts at 215 per channel, above the face's 192.
    const QRect inside(3, 3, 75, 35);
    about.SetCaptionEffect(CaptionEffect::None);
    const QImage flat = Render(about);
    EXPECT_EQ(CountNear(flat, kWhite, inside, 40) + CountNear(flat, kGrey, inside, 40), 0)
        << "a light grey caption alone is invisible on the face";
    about.SetCaptionEffect(CaptionEffect::InsetHeavy);
    const QImage inset = Render(about);
    EXPECT_GT(CountNear(inset, kWhite, inside, 40), 20) << "highlight below the letters";
    EXPECT_GT(CountNear(inset, kGrey, inside, 40), 20) << "shadow above the letters";
}

TEST(Button3DLook, FocusDrawsADottedRectangle) {
    QWidget window;
    auto* elsewhere = new QLineEdit(&window);
    elsewhere->setGeometry(0, 30, 65, 21);
    auto* button = new Button3D("&CALC", &window);
    button->setGeometry(0, 0, 65, 21);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();
    const QRect inside(3, 3, 59, 15);
    // The caption may have black pixels of its own, so the test compares two renderings instead of
    // expecting a fixed count. The area keeps three pixels off each edge, which leaves the black
    // outline out of both.
    const int before = Count(Render(*button), kBlack, inside);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_GT(Count(Render(*button), kBlack, inside), before + 10);
}

struct PanelCase {
    const char* name;
    Bevel bevel;
    QColor topLeft;
    QColor bottomRight;
};

class PanelBevels : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelBevels, LightFromTheTopLeft) {
    Panel3D panel;
    panel.resize(60, 40);
    // Without an outline the bevel begins at the panel's very edge. At a width of 2 it fills rows
    // 0 and 1 and rows 38 and 39 of the 40, so the inner rectangle is 60 - 4 = 56 by 40 - 4 = 36.
    panel.SetBevelOuter(GetParam().bevel);
    panel.SetBevelWidth(2);
    const QImage img = Render(panel);
    EXPECT_EQ(At(img, 0, 0), GetParam().topLeft);
    EXPECT_EQ(At(img, 30, 1), GetParam().topLeft);
    EXPECT_EQ(At(img, 1, 20), GetParam().topLeft);
    EXPECT_EQ(At(img, 59, 39), GetParam().bottomRight);
    EXPECT_EQ(At(img, 30, 38), GetParam().bottomRight);
    EXPECT_EQ(At(img, 58, 20), GetParam().bottomRight);
    EXPECT_EQ(At(img, 30, 20), kLightGrey);
    EXPECT_EQ(panel.InnerRect(), QRect(2, 2, 56, 36));
}

const PanelCase kPanelCases[] = {
    {"Raised", Bevel::Raised, kWhite, kGrey},
    {"Inset", Bevel::Inset, kGrey, kWhite},
};

INSTANTIATE_TEST_SUITE_P(Table, PanelBevels, ::testing::ValuesIn(kPanelCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Panel3DLook, OutlineBackgroundAndCaptionPlace) {
    Panel3D panel;
    panel.resize(200, 60);
    // The outline takes the outermost pixel and moves the bevel inward by one: the corner of the
    // bevel is at (1, 1), and at (198, 58) instead of (199, 59).
    panel.SetOutline(true);
    panel.SetBackColor(kWhite);
    panel.SetCaption("Tav Calculator");
    panel.SetCaptionColor(kTeal);
    panel.setFont(DesignFont("Times New Roman", 12, true));
    panel.SetCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    const QImage img = Render(panel);
    EXPECT_EQ(At(img, 0, 0), kBlack);
    EXPECT_EQ(At(img, 1, 1), kWhite);
    EXPECT_EQ(At(img, 198, 58), kGrey);
    EXPECT_GT(CountNear(img, kTeal, QRect(0, 0, 200, 25)), 20) << "caption at the top";
    // Two empty areas settle the place of the caption: nothing from row 30 down rules out a
    // centred or low line, and nothing in the first 40 columns rules out left alignment.
    EXPECT_EQ(CountNear(img, kTeal, QRect(0, 30, 200, 30)), 0);
    EXPECT_EQ(CountNear(img, kTeal, QRect(0, 0, 40, 60)), 0) << "centred, not at the left";
}

TEST(Frame3DLook, EtchedOutlineBrokenByTheCaption) {
    Frame3D frame;
    frame.resize(120, 80);
    // An etched line is a grey one with a white one just inside it. With no caption the frame runs
    // along the widget's edge, so the pair is at pixels 0 and 1.
    EXPECT_EQ(At(Render(frame), 0, 0), kGrey);
    EXPECT_EQ(At(Render(frame), 1, 1), kWhite);
    EXPECT_EQ(At(Render(frame), 60, 40), kLightGrey);
    frame.SetCaption("Options");
    frame.SetCaptionColor(kDarkBlue);
    const QImage img = Render(frame);
    // With a caption the top line moves down to half the font's height, so that it meets the text
    // in the middle; a height of 15 would put it at row 7. It is sampled at x = 100, well to the
    // right of the caption.
    const int lineY = QFontMetrics(frame.font()).height() / 2;
    EXPECT_EQ(At(img, 100, lineY), kGrey);
    EXPECT_GT(CountNear(img, kDarkBlue, QRect(6, 0, 60, 20)), 5);
    EXPECT_EQ(At(img, 0, 0), kLightGrey) << "the line starts below the caption's top";
}

TEST(DesignLabels, AmpersandStaysTextUnlessABuddyIsGiven) {
    QWidget window;
    auto* label = new DesignLabel("Tom &Co", &window);
    auto* edit = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    label->setGeometry(0, 0, 200, 20);
    edit->setGeometry(0, 30, 100, 20);
    other->setGeometry(0, 60, 100, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus starts on a third widget, so that both outcomes can be seen: it stays here while
    // the label has no buddy, and goes to `edit` once it has one.
    other->setFocus();
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(other->hasFocus()) << "no access key without a buddy";
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), "Tom &Co");

    label->SetAccessKeyBuddy(edit);
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(edit->hasFocus());
}

TEST(DesignLabels, ColoursAlignmentAndTransparency) {
    QWidget parent;
    parent.resize(100, 40);
    // Cyan is used nowhere else here, so finding it at (2, 35), far from the text, can only mean
    // that the label let its parent through.
    FillBackground(&parent, kCyan);
    auto* label = new DesignLabel("HYP", &parent);
    label->setGeometry(0, 0, 100, 40);
    label->SetColors(kBlack, kWhite);
    label->SetHorizontalAlignment(Qt::AlignRight);
    // Setting the horizontal alignment must leave the vertical one at the top; the empty strip
    // from row 25 down confirms it in the drawing.
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignTop);
    EXPECT_TRUE(label->wordWrap());
    QImage img = Render(parent);
    EXPECT_EQ(At(img, 2, 35), kWhite);
    EXPECT_GT(CountNear(img, kBlack, QRect(60, 0, 40, 20)), 5) << "right-aligned, at the top";
    EXPECT_EQ(CountNear(img, kBlack, QRect(0, 0, 50, 40)), 0);
    EXPECT_EQ(CountNear(img, kBlack, QRect(0, 25, 100, 15)), 0);
    label->SetTransparent(true);
    img = Render(parent);
    EXPECT_EQ(At(img, 2, 35), kCyan);
}

// A plain QLabel set up as a DesignLabel is: what today's label draws.
QImage AsQLabelDrawsIt(const DesignLabel& label, const QFont& font) {
    QLabel plain(label.text());
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(label.alignment());
    plain.setWordWrap(label.wordWrap());
    // Margin and indent are zero, and the size, palette, alignment and wrapping come from the
    // label under test. Only the font is passed separately, so a caller can ask for the same
    // picture in a narrowed font and compare pixel by pixel.
    plain.setMargin(0);
    plain.setIndent(0);
    plain.setFont(font);
    plain.setPalette(label.palette());
    plain.setAutoFillBackground(true);
    plain.resize(label.size());
    return Render(plain);
}

int Ink(const QImage& image) {
    // The tolerance is wider than CountNear's default, so that the softer edge pixels of small
    // letters are counted as well.
    return CountNear(image, kBlack, image.rect(), 96);
}

TEST(DesignLabels, ACaptionThatFitsIsDrawnAsQLabelDrawsIt) {
    DesignLabel label("Ctrl- H");
    label.setFont(DesignFont("Small Fonts", 6));
    // Wrapping is on in a new DesignLabel. It is turned off here so that the caption stays on one
    // line and is judged by its width alone, in a box of 360 / 15 = 24 by 150 / 15 = 10 pixels.
    label.setWordWrap(false);
    label.resize(Twips(360), Twips(150));
    EXPECT_EQ(label.DrawnFont(), label.font());
    EXPECT_EQ(Render(label), AsQLabelDrawsIt(label, label.font()));
}

TEST(DesignLabels, ACaptionTooWideIsDrawnNarrowerInTheSameFace) {
    DesignLabel label("UP Arow");
    label.setFont(DesignFont("Small Fonts", 6));
    label.setWordWrap(false);
    label.resize(Twips(330), Twips(150));
    // The test proves nothing if the caption fits its 22 pixels anyway, and its width depends on
    // the installed face, so this is checked first.
    ASSERT_GT(LineWidthNeeded(label.font(), Qt::AlignLeft, label.text()), label.width());
    const QFont drawn = label.DrawnFont();
    // A stretch of 100 is the normal width. Family and pixel size must stay, so that only the
    // letters' width gives way and not their height.
    EXPECT_LT(drawn.stretch(), 100);
    EXPECT_EQ(drawn.family(), label.font().family());
    EXPECT_EQ(drawn.pixelSize(), label.font().pixelSize());
    EXPECT_TRUE(TextFits(drawn, label.size(), Qt::AlignLeft, label.text()));
    EXPECT_EQ(Render(label), AsQLabelDrawsIt(label, drawn));
    EXPECT_EQ(label.text(), "UP Arow") << "the text itself stays";
}

TEST(DesignLabels, WrappedTextNarrowsIntoTheLinesItsBoxHolds) {
    DesignLabel label("Type in the information below. Use TAB to move through fields and ENTER "
                      "to move to next line.");
    label.setFont(DesignFont("MS Sans Serif", 8.25));
    const QFontMetrics metrics(label.font());
    // Two lines of 10/19 of the text's length hold 20/19 of it: text 950 pixels long gets a box of
    // 500, so 1000 in all. That is just over the length, and breaking between words wastes more
    // than the spare, which forces a third line. The font must be set before this measurement.
    label.resize(metrics.horizontalAdvance(label.text()) * 10 / 19, 2 * metrics.lineSpacing());
    ASSERT_GT(label.heightForWidth(label.width()), label.height()) << "three lines as it is";
    const QFont drawn = label.DrawnFont();
    EXPECT_LT(drawn.stretch(), 100);
    EXPECT_EQ(Render(label), AsQLabelDrawsIt(label, drawn));
}

TEST(DesignLabels, OneLineLowerThanItsFontKeepsItsLowestParts) {
    // The "g" of Terminal's face reaches below a 13-pixel box.
    DesignLabel low("Must be Integer");
    low.setFont(DesignFont("Terminal", 9));
    low.SetColors(kBlack, kWhite);
    // The box is 3135 / 15 = 209 by 195 / 15 = 13 pixels. The second label has the same width and
    // font but twice the height, so nothing of its text is cut off.
    low.resize(Twips(3135), Twips(195));
    DesignLabel roomy("Must be Integer");
    roomy.setFont(low.font());
    roomy.SetColors(kBlack, kWhite);
    roomy.resize(low.width(), 2 * low.height());
    const QImage lowImage = Render(low);
    // The two images differ in height and so cannot be compared as a whole. Equal amounts of ink
    // show that the low box loses no part of a letter, even if the line was moved.
    EXPECT_EQ(Ink(lowImage), Ink(Render(roomy))) << "every glyph pixel shows";
    // Captions whose glyphs end inside stay where QLabel puts them, also one
    // whose glyph box (not its outline) reaches below: the graph window's "~".
    low.setText("24.");
    EXPECT_EQ(Render(low), AsQLabelDrawsIt(low, low.font()));
    DesignLabel tilde("~");
    tilde.setFont(DesignFont("MS Sans Serif", 13.5));
    tilde.resize(Twips(165), Twips(195));
    // The font is 18 pixels high and the box only 13, so the glyph box does reach below it. A rule
    // based on font metrics instead of the drawn outline would move this caption.
    ASSERT_GT(QFontMetricsF(tilde.font()).ascent(), tilde.height());
    EXPECT_EQ(Render(tilde), AsQLabelDrawsIt(tilde, tilde.font()));
}

TEST(Shapes, OutlineFillAndBorderWidth) {
    QWidget parent;
    parent.resize(100, 60);
    FillBackground(&parent, kCyan);
    auto* shape = new ShapeRect(&parent);
    shape->setGeometry(10, 10, 50, 30);
    shape->SetBorderColor(kGrey);
    QImage img = Render(parent);
    // The shape starts at (10, 10) and is 50 by 30, so its last pixel is (59, 39). The border of
    // one pixel lies on both corners, inside the bounds.
    EXPECT_EQ(At(img, 10, 10), kGrey);
    EXPECT_EQ(At(img, 59, 39), kGrey);
    EXPECT_EQ(At(img, 11, 11), kCyan) << "an outline lets the parent show";
    shape->SetBorderWidth(2);
    shape->SetFillColor(kWhite);
    img = Render(parent);
    // The wider border grows inward: (11, 11) turns from parent to border, the fill starts at (12,
    // 12), and (9, 9) outside is untouched.
    EXPECT_EQ(At(img, 11, 11), kGrey);
    EXPECT_EQ(At(img, 12, 12), kWhite);
    EXPECT_EQ(At(img, 9, 9), kCyan) << "the border stays inside the bounds";
}

TEST(Shapes, RoundedRectangleCutsItsCorners) {
    QWidget parent;
    parent.resize(90, 50);
    FillBackground(&parent, kCyan);
    auto* shape = new ShapeRect(&parent);
    shape->setGeometry(0, 0, 90, 50);
    shape->SetRounded(true);
    shape->SetFillColor(kWhite);
    const QImage img = Render(parent);
    // The corner lies outside the arc, so neither border nor fill may touch it and the parent
    // shows through. The middle of the top edge still has the border, black when no colour is set.
    EXPECT_EQ(At(img, 0, 0), kCyan);
    EXPECT_EQ(At(img, 45, 0), kBlack);
    EXPECT_EQ(At(img, 45, 25), kWhite);
}

TEST(Shapes, TakeNoMouseEvents) {
    QWidget parent;
    parent.resize(100, 100);
    auto* button = new Button3D("Ok", &parent);
    button->setGeometry(10, 10, 50, 30);
    // The shape and the line are made after the button and so lie in front of it. A click meant
    // for the button must pass through both; the line runs along row 300 / 15 = 20, which is the
    // row of two of the points below.
    auto* shape = new ShapeRect(&parent);
    shape->setGeometry(0, 0, 100, 100);
    auto* line = new LineShape(&parent);
    line->SetTwips(0, 300, 1500, 300);
    EXPECT_EQ(parent.childAt(20, 20), button);
    EXPECT_EQ(parent.childAt(20, 30), button) << "under the shape alone";
    EXPECT_EQ(parent.childAt(50, 20), button) << "under the line as well";
}

TEST(Shapes, HorizontalLineCoversExactlyItsPixels) {
    QWidget parent;
    parent.resize(560, 40);
    FillBackground(&parent, kWhite);
    auto* line = new LineShape(&parent);
    line->SetTwips(60, 480, 8280, 480);
    // Both end pixels belong to the line: 60 / 15 = 4 and 8280 / 15 = 552, which makes 552 - 4 + 1
    // = 549 pixels. Taking the difference alone would lose the last one.
    EXPECT_EQ(line->geometry(), QRect(4, 32, 549, 1));
    QImage img = Render(parent);
    EXPECT_EQ(At(img, 4, 32), kBlack);
    EXPECT_EQ(At(img, 552, 32), kBlack);
    EXPECT_EQ(At(img, 3, 32), kWhite);
    EXPECT_EQ(At(img, 553, 32), kWhite);
    // The count over the whole image finds what the four samples cannot: a gap in the middle, a
    // second row, or an end blurred by antialiasing.
    EXPECT_EQ(Count(img, kBlack), 549);

    line->SetDotted(true);
    line->SetColor(kGrey);
    img = Render(parent);
    EXPECT_EQ(At(img, 4, 32), kGrey);
    EXPECT_EQ(At(img, 5, 32), kWhite);
    EXPECT_EQ(At(img, 6, 32), kGrey);
    // Dots fall on every second pixel, starting with the first. With 549 pixels, an odd number,
    // the last one is a dot too: (549 + 1) / 2 = 275.
    EXPECT_EQ(Count(img, kGrey), 275);
}

TEST(Shapes, DiagonalLineReachesBothEnds) {
    QWidget parent;
    parent.resize(400, 200);
    FillBackground(&parent, kWhite);
    auto* line = new LineShape(&parent);
    line->SetTwips(3000, 60, 1080, 660); // from the apex of a tree to its left node
    // The line runs from right to left, from 3000 / 15 = 200 to 1080 / 15 = 72, and Line() must
    // give the ends in the order they were set. Code that took the first point for the top left
    // corner would fail here.
    EXPECT_EQ(line->Line(), QLine(200, 4, 72, 44));
    const QImage img = Render(parent);
    EXPECT_EQ(At(img, 200, 4), kBlack);
    EXPECT_EQ(At(img, 72, 44), kBlack);
    // The middle is ((200 + 72) / 2, (4 + 44) / 2) = (136, 24). It tells this diagonal from the
    // one that falls the other way in the same box, whose ends would be at the two other corners.
    EXPECT_EQ(At(img, 136, 24), kBlack) << "the middle";
}

} // namespace
} // namespace tav::ui
