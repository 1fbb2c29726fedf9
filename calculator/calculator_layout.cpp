// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window's controls, in the design's twips, names, captions,
// fonts and colours. Within a container, later controls lie in front of
// earlier ones; the outlines and labels are made before the keys they frame.
#include "calculator/answer_display.h"
#include "calculator/calculator_window.h"
#include "calculator/entry/entry_keys.h"
#include "calculator/entry_box.h"
#include "calculator/key_access.h"
#include "ui/accessibility.h"
#include "ui/button3d.h"
#include "ui/colors.h"
#include "ui/control_factory.h"
#include "ui/design_label.h"
#include "ui/fonts.h"
#include "ui/panel3d.h"
#include "ui/shape_rect.h"
#include "ui/twips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tav {

using namespace ui;

namespace {

// These signs are captions only. The text a key inserts is held in entry_keys.cpp, where pi is the
// single byte E3 and the point a plain ".", so changing a sign here alters the key's face and not
// the expression.
const QString kRootSign = QString(QChar(0x221A));
const QString kPiSign = QString(QChar(0x03C0));
const QString kMiddleDot = QString(QChar(0x00B7));

QFont WindowFont() {
    return DesignFont("Arial", 8.25, true);
}
QFont Terminal(bool bold = false) {
    return DesignFont("Terminal", 9, bold);
}
QFont SmallFonts(bool bold) {
    return DesignFont("Small Fonts", 6, bold);
}

// One line, as the design shows them; a word never moves to a hidden line.
DesignLabel* OneLineLabel(QWidget* parent, const QString& name, const TwipsBox& box,
                          const QString& caption, const QFont& font, const QColor& back) {
    DesignLabel* label = MakeLabel(parent, name, box, caption, kBlack, back, &font);
    label->setWordWrap(false);
    return label;
}

// The design's labels and outlines share one layer behind the keys, in the
// order they are made, so a label lies in front of the outlines made before
// it; an outline drawn over a label would cross its text.
void StackBehindTheKeys(QWidget* control) {
    // Qt keeps children() in stacking order, back to front, so the first Button3D found is the
    // rearmost key. Going directly under it puts the control behind the keys but in front of what
    // was stacked there before. stackUnder reorders this same list, so the loop must end right
    // after the call. A parent without keys leaves the order unchanged.
    for (QObject* sibling : control->parentWidget()->children()) {
        if (auto* key = qobject_cast<Button3D*>(sibling)) {
            control->stackUnder(key);
            return;
        }
    }
}

} // namespace

// Sets the control pointers that later steps of the constructor use, so it runs before
// BuildAnswerMenu, which needs ans_, and before expr_ is connected. Each panel is made before the
// Build method that fills it. BuildKeyHelpLabels comes last, because it looks for keys that
// already exist.
void CalculatorWindow::BuildControls(QWidget* client) {
    // The window font is the font of every control that has none of its own.
    client->setFont(WindowFont());
    auto* panel3D1 = MakePanel(client, "Panel3D1", {0, 0, 7095, 4455}, kLightGrey);

    // The monitor panels lie behind the expression box, the about button and
    // the display, and frame that area; one of them is shown.
    graphMonitor_ =
        MakePanel(panel3D1, "Graph_Mode_Monitor_Panel", {60, 60, 6975, 1215}, kLightGrey);
    // In graph mode SetMode moves the left edge of expr_ right by this label's width and narrows
    // it by the same amount. From the design's 180 and 6750, a 315 label gives left 495 and width
    // 6435, so the right edge stays at 6930.
    verticalVarLabel_ = OneLineLabel(graphMonitor_, "VerticalVarLabel", {120, 180, 315, 195},
                                     "Y=", Terminal(), kLightGrey);
    // The window is built in the look of calculation mode without calling SetMode. This hide, the
    // hidden startGraph_, the disabled xKey_ and the CALC indicator must agree with what
    // SetMode(kCalculationMode) does.
    graphMonitor_->hide();
    calcMonitor_ = MakePanel(panel3D1, "Calc_Mode_Monitor_Panel", {60, 60, 6975, 1215}, kLightGrey);

    expr_ = MakeControl<EntryBox>(
        panel3D1, "expr", {180, 180, 6750, 315},
        AccessibleText{"Expression", "Enter evaluates it; in graph mode Enter plots it"});
    expr_->setFont(Terminal());
    // Starting from the box's own palette keeps its other roles, such as the selection colours.
    // Text and Base are fixed for the active, inactive and disabled groups alike, so the entry
    // stays black on white under a dark desktop theme.
    QPalette entryColors = expr_->palette();
    entryColors.setColor(QPalette::Text, kBlack);
    entryColors.setColor(QPalette::Base, kWhite);
    expr_->setPalette(entryColors);

    auto* about = Key(panel3D1, "About", {180, 540, 1215, 615}, "Tav Calc ");
    about->setFont(DesignFont("Times New Roman", 13.5, true));
    about->SetCaptionColor(kLightGrey);
    about->SetCaptionEffect(CaptionEffect::InsetHeavy);
    about->SetBevelWidth(1);
    connect(about, &QAbstractButton::clicked, this, &CalculatorWindow::AboutClicked);

    // A screen reader's "read the status bar" reads the answer and the indicators.
    displayPanel_ = MakeControl<Panel3D>(panel3D1, "DisplayPanel", {1500, 540, 5475, 615},
                                         AccessibleText{"Display", {}, QAccessible::StatusBar});
    displayPanel_->SetBackColor(kLightGrey);
    BuildDisplay();

    // Boxes count from the parent's corner, not the window's. The keypad panel ends at 3900 + 3015
    // = 6915, which leaves a margin of 60 inside the 6975 of this panel.
    calcPanel_ = MakePanel(panel3D1, "Calc_Panel", {60, 2100, 6975, 2295}, kLightGrey);
    functionsPanel_ = MakePanel(calcPanel_, "FunctionsPanel", {60, 60, 3795, 2175}, kLightGrey);
    keypadPanel_ = MakePanel(calcPanel_, "KeypadPanel", {3900, 60, 3015, 2175}, kLightGrey);
    BuildFunctionKeys();
    BuildKeypad();

    // Execute keys: "&Graph Scr" lies in front of "=" and covers it in graph mode.
    auto* exe = CommandKey(calcPanel_, "Exe", {5760, 1740, 1035, 375}, "=", KeyCommand::Evaluate);
    exe->setFont(DesignFont("Arial", 12, true));
    exe->SetCaptionColor(kDarkBlue);
    exe->SetBevelWidth(3);
    startGraph_ = CommandKey(calcPanel_, "StartGraph", {5760, 1740, 1035, 375}, "&Graph Scr",
                             KeyCommand::ShowGraph);
    startGraph_->SetCaptionColor(kDarkBlue);
    startGraph_->SetBevelWidth(3);
    // SetMode shows and hides only this key; "=" stays visible beneath it. While hidden it does
    // not answer Alt+G, which leaves that shortcut to the GRAPH mode key.
    startGraph_->hide();

    editPanel_ = MakePanel(panel3D1, "EditPanel", {3960, 1320, 3075, 735}, kLightGrey);
    editPanel_->SetCaption(" Edit");
    editPanel_->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);
    modePanel_ = MakePanel(panel3D1, "ModePanel", {60, 1320, 3855, 735}, kLightGrey);
    modePanel_->SetCaption(" Mode");
    modePanel_->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);
    BuildModeAndEditPanels();
    BuildKeyHelpLabels();

    // expr is first in the tab order, so it has the focus when the window opens.
    expr_->setFocus(Qt::OtherFocusReason);
    // Focus given to the window itself is passed on to expr_.
    setFocusProxy(expr_);
}

// Boxes here are relative to displayPanel_. Ans ends at 375 and the strip begins at 360, so the
// two overlap by 15 twips, one pixel at 96 dpi, and the indicators at 420 lie wholly within the
// strip.
void CalculatorWindow::BuildDisplay() {
    // Front to back: arcFlag, hypFlag, Ans_Border, Deg, Rad, CalcLabel,
    // GraphLabel, Shape4, Ans; made back to front.
    auto* ans = MakeControl<AnswerDisplay>(displayPanel_, "Ans", {0, 0, 5415, 375});
    // ans_ is a plain DesignLabel pointer; the local keeps the AnswerDisplay type for the
    // SetStripTop call below.
    ans_ = ans;
    // The same text SetMode puts here on each switch to calculation mode.
    ans_->setText("0.");
    ans_->setFont(DesignFont("Times New Roman", 16.5, true));
    ans_->SetColors(kBlack, kWhite);
    ans_->setWordWrap(false);
    ans_->SetHorizontalAlignment(Qt::AlignRight);
    // Room for the point of the digital face, which hangs past the last digit.
    ans_->setIndent(Twips(45));
    ans_->setAccessibleDescription("Answer"); // its name is the text it shows
    announcer_ = MakeNamed<Announcer>(displayPanel_, "AnsAnnouncer");
    auto* strip = MakeRect(displayPanel_, "Shape4", {0, 360, 5415, 255}, kBlack, kWhite);
    // Taken from the placed pixel positions, so it carries the same rounding as the rectangle
    // itself. Both have one parent, so the difference is the strip's top in the coordinates of
    // Ans: 360 twips is 24 pixels at 96 dpi.
    ans->SetStripTop(strip->y() - ans_->y());

    // The indicators of the strip, each named after what its being shown means.
    const QFont flags = SmallFonts(true);
    const auto indicator = [&](const char* name, const TwipsBox& box, const char* caption,
                               const char* meaning, bool shown) {
        DesignLabel* label = OneLineLabel(displayPanel_, name, box, caption, flags, kWhite);
        MakeIndicator(label, meaning);
        // Children appear together with their parent, so an indicator that starts off has to be
        // hidden explicitly.
        if (!shown) label->hide();
        return label;
    };
    // The indicators start as calculation mode with degrees. SetMode later swaps CALC and GRAPH,
    // and SetAngleMode swaps DEG and RAD, so one of each pair is shown.
    graphLabel_ = indicator("GraphLabel", {1500, 420, 510, 150}, "GRAPH", "Graph mode", false);
    calcLabel_ = indicator("CalcLabel", {1080, 420, 405, 150}, "CALC", "Calculation mode", true);
    rad_ = indicator("Rad", {480, 420, 330, 150}, "RAD", "Radians", false);
    deg_ = indicator("Deg", {120, 420, 315, 150}, "DEG", "Degrees", true);
    // Has the same box as Ans and lies in front of it, so it gets no fill colour as Shape4 does: a
    // fill would cover the answer.
    MakeRect(displayPanel_, "Ans_Border", {0, 0, 5415, 375}, kBlack);
    hypFlag_ = indicator("hypFlag", {2280, 420, 300, 150}, "HYP", "Hyperbolic", false);
    arcFlag_ = indicator("arcFlag", {2640, 420, 330, 150}, "ARC", "Inverse", false);
}

void CalculatorWindow::BuildModeAndEditPanels() {
    // BuildKeyHelpLabels finds this frame again by the name "Shape7" to restack it, so a new name
    // must be changed there too.
    MakeRect(editPanel_, "Shape7", {0, 0, 3075, 735}, kGrey);
    MakeRect(editPanel_, "Shape6", {60, 240, 2955, 435}, kGrey);
    CommandKey(editPanel_, "Clr", {120, 300, 615, 315}, "C", KeyCommand::Clear);
    CommandKey(editPanel_, "Del", {840, 300, 615, 315}, "Del", KeyCommand::Delete);
    CommandKey(editPanel_, "LeftArrow", {1560, 300, 675, 315}, "<", KeyCommand::Left)
        ->setFont(Terminal());
    CommandKey(editPanel_, "RightArrow", {2280, 300, 675, 315}, ">", KeyCommand::Right)
        ->setFont(Terminal());

    MakeRect(modePanel_, "Shape2", {120, 240, 1515, 435}, kGrey);
    // Shape2 ends at 120 + 1515 = 1635 and this one begins at 1620; the overlap of 15 makes the
    // two frames share one dividing line.
    MakeRect(modePanel_, "Shape3", {1620, 240, 2115, 435}, kGrey);
    // The mode keys call their own slots and do not go through Run as the edit keys do. The "&" in
    // a caption gives the key its Alt shortcut, here Alt+D.
    connect(Key(modePanel_, "DegMode", {180, 300, 675, 315}, "&Deg"), &QAbstractButton::clicked,
            this, &CalculatorWindow::DegModeClicked);
    connect(Key(modePanel_, "RadMode", {900, 300, 675, 315}, "&Rad"), &QAbstractButton::clicked,
            this, &CalculatorWindow::RadModeClicked);
    connect(Key(modePanel_, "CalcMode", {1680, 300, 975, 315}, "&CALC"), &QAbstractButton::clicked,
            this, &CalculatorWindow::CalcModeClicked);
    // Kept as a member because UpdateAccessKeys takes its shortcut away in graph mode and later
    // rebuilds it from the button's text. The "&" must therefore stay in the caption.
    graphMode_ = Key(modePanel_, "GraphMode", {2700, 300, 975, 315}, "&GRAPH");
    connect(graphMode_, &QAbstractButton::clicked, this, &CalculatorWindow::GraphModeClicked);
}

// The keys form a grid with columns 720 apart and rows 480 apart. A key is 675 by 315, so each row
// leaves 165 below it, where the help labels of height 150 go.
void CalculatorWindow::BuildFunctionKeys() {
    QWidget* p = functionsPanel_;
    MakeRect(p, "Shape8", {60, 120, 3675, 1995}, kGrey);

    CommandKey(p, "HypTrig", {120, 180, 675, 315}, "hyp", KeyCommand::HypTrig)
        ->SetCaptionColor(kGreen);
    CommandKey(p, "ArcTrig", {840, 180, 675, 315}, "arc", KeyCommand::ArcTrig)
        ->SetCaptionColor(kGreen);
    const char* trigCaptions[] = {"sin", "cos", "tan"};
    const double trigLefts[] = {1560, 2280, 3000};
    for (int i = 0; i < 3; ++i) {
        // CommandKey passes index 0, so these three connect themselves to hand over their own
        // number. 0, 1 and 2 stand for sin, cos and tan, the order kTrigNames uses in
        // entry_keys.cpp.
        auto* trig = Key(p, QStringLiteral("Trig(%1)").arg(i), {trigLefts[i], 180, 675, 315},
                         trigCaptions[i]);
        connect(trig, &QAbstractButton::clicked, this, [this, i] { Run({KeyCommand::Trig, i}); });
    }

    // The number, not the caption or the place, is what a click passes to Run. It also forms the
    // object name, so this key is "EntryKey(26)".
    EntryKey(p, 26, {120, 660, 675, 315}, "log");
    EntryKey(p, 27, {840, 660, 675, 315}, "ln");
    EntryKey(p, 25, {1560, 660, 675, 315}, "e")->setFont(Terminal());
    EntryKey(p, 19, {2280, 660, 675, 315}, "e^")->setFont(Terminal());
    xKey_ = EntryKey(p, kEntryKeyX, {3000, 660, 675, 315}, "x");
    xKey_->setFont(Terminal());
    xKey_->SetCaptionColor(kDarkRed);
    xKey_->SetCaptionEffect(CaptionEffect::InsetLight);
    // A disabled button sends no clicks, so x cannot be entered with this key until
    // SetMode(kGraphMode) enables it.
    xKey_->setEnabled(false);

    EntryKey(p, 24, {120, 1140, 675, 315}, "^")->setFont(Terminal());
    EntryKey(p, 4, {840, 1140, 675, 315}, kRootSign)->setFont(Terminal(true));
    EntryKey(p, 23, {1560, 1140, 675, 315}, "!")->setFont(Terminal());
    EntryKey(p, 18, {2280, 1140, 675, 315}, "abs");
    EntryKey(p, 29, {3000, 1140, 675, 315}, "int");

    // This key, Avog and Ans run commands of their own, since kTexts holds no fixed text for them.
    CommandKey(p, "TenExpoKey", {120, 1620, 675, 315}, "10^", KeyCommand::TenExpo);
    EntryKey(p, 20, {840, 1620, 675, 315}, kRootSign + "(")->setFont(Terminal(true));
    EntryKey(p, 3, {1560, 1620, 675, 315}, kPiSign)->setFont(Terminal());
    CommandKey(p, "AvoKey", {2280, 1620, 675, 315}, "Avog", KeyCommand::Avogadro);
    CommandKey(p, "LastAnsBtn", {3000, 1620, 675, 315}, "Ans", KeyCommand::LastAnswer)
        ->SetCaptionColor(kTeal);
}

void CalculatorWindow::BuildKeypad() {
    QWidget* p = keypadPanel_;
    MakeRect(p, "Shape1", {120, 120, 1695, 1995}, kGrey);
    // Starts at 1800 while Shape1 ends at 1815, so the two frames share a line.
    MakeRect(p, "Shape5", {1800, 120, 1155, 1515}, kGrey);

    // Row by row; the digits take the window font, the operators Terminal.
    enum class Face { Window, Terminal, System };
    struct Pad {
        // The entry key number, which is not the digit: "7" is 11 and "4" is 6. Renumbering these
        // in digit order would make the keys insert the wrong text.
        int index;
        QString caption;
        double left, top;
        Face face;
    };
    // clang-format off
    const Pad keys[] = {
        {11, "7", 180, 180, Face::Window},  {10, "8", 720, 180, Face::Window},
        {9, "9", 1260, 180, Face::Window},  {21, "(", 1860, 180, Face::Terminal},
        {22, ")", 2400, 180, Face::Terminal},

        {6, "4", 180, 660, Face::Window},   {7, "5", 720, 660, Face::Window},
        {12, "6", 1260, 660, Face::Window}, {16, "*", 1860, 660, Face::Terminal},
        {15, "/", 2400, 660, Face::Terminal},

        {1, "1", 180, 1140, Face::Window},  {2, "2", 720, 1140, Face::Window},
        {5, "3", 1260, 1140, Face::Window}, {13, "+", 1860, 1140, Face::Terminal},
        {17, "-", 2400, 1140, Face::Terminal},

        {0, "0", 180, 1620, Face::Window},  {8, kMiddleDot, 720, 1620, Face::System},
        {14, "E", 1260, 1620, Face::Window},
    };
    // clang-format on
    for (const Pad& k : keys) {
        Button3D* key = EntryKey(p, k.index, {k.left, k.top, 495, 435}, k.caption);
        // Face::Window has no branch: a key without a font of its own inherits the one
        // BuildControls gave the client.
        if (k.face == Face::Terminal) key->setFont(Terminal());
        if (k.face == Face::System) key->setFont(DesignFont("System", 9.75, true));
    }
}

void CalculatorWindow::BuildKeyHelpLabels() {
    struct Help {
        const char* caption;
        // The parent of the label, which its box is measured from and whose keys it is stacked
        // behind.
        QWidget* container;
        TwipsBox box;
    };
    QWidget* f = functionsPanel_;
    const Help help[] = {
        {"Ctrl- H", f, {120, 480, 360, 150}},
        {"Ctrl- A", f, {840, 480, 375, 150}},
        {"S", f, {1560, 480, 75, 150}},
        {"C", f, {2280, 480, 90, 150}},
        {"T", f, {3000, 480, 75, 150}},
        {"Alt", modePanel_, {3540, 60, 165, 150}},
        {"P", f, {1560, 1920, 75, 150}},
        {"L", f, {120, 960, 60, 150}},
        {"Ctrl- E", f, {1560, 960, 360, 150}},
        {"N", f, {840, 960, 90, 150}},
        {"Ctrl- P", f, {2280, 960, 360, 150}},
        {"X", f, {3000, 960, 90, 150}},
        {"R", f, {840, 1440, 90, 150}},
        {"UP Arow", f, {120, 1440, 495, 150}},
        {"B", f, {2280, 1440, 90, 150}},
        {"I", f, {3000, 1440, 30, 150}},
        {"Ctrl- C", editPanel_, {180, 600, 435, 150}},
        {"Ctrl- N", f, {3000, 1920, 375, 150}},
        {"Ctrl- T", f, {120, 1920, 360, 150}},
        {"F", f, {1560, 1440, 195, 150}},
        {"V", f, {2280, 1920, 90, 150}},
        {"Ctrl- R", f, {840, 1920, 375, 150}},
    };
    // The position in the array gives both the name and the stacking order, from "KeyHelpLabel(0)"
    // for "Ctrl- H" on. A row inserted in the middle renames the labels after it.
    int index = 0;
    for (const Help& h : help) {
        // A label made now would lie in front of the keys, so it is moved back. "Ctrl- H" begins
        // at 480 while the "hyp" key ends at 180 + 315 = 495, and the key has to cover that
        // overlap.
        StackBehindTheKeys(OneLineLabel(h.container,
                                        QStringLiteral("KeyHelpLabel(%1)").arg(index++), h.box,
                                        h.caption, SmallFonts(false), kLightGrey));
    }
    // "Ctrl- C" reaches the bottom edge of the Edit panel, which its frame
    // Shape7 draws: the frame stays whole in front of it.
    StackBehindTheKeys(editPanel_->findChild<ShapeRect*>("Shape7"));
}

// Touches none of the controls, so the constructor can call it before BuildControls.
void CalculatorWindow::BuildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("FileMenu");
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("ExitOpt");
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("HelpMenu");
    QAction* examples = help->addAction("&Examples");
    examples->setObjectName("ExamplesOpt");
    connect(examples, &QAction::triggered, this, &CalculatorWindow::ExamplesChosen);

    QMenu* about = bar->addMenu("&About");
    about->setObjectName("AboutMenu");
    QAction* scheme = about->addAction("&Make Money with Tav Calc...");
    scheme->setObjectName("RegOpt");
    connect(scheme, &QAction::triggered, this, &CalculatorWindow::SchemeChosen);
    about->addSeparator()->setObjectName("JustSeperator");
    QAction* program = about->addAction("&Tav Calculator");
    program->setObjectName("AboutOpt");
    // Opens the same window as the about button, but AboutChosen does not move the focus to expr_
    // as AboutClicked does.
    connect(program, &QAction::triggered, this, &CalculatorWindow::AboutChosen);
}

void CalculatorWindow::BuildAnswerMenu() {
    // Beyond the design: the answer display's text can go to the system clipboard.
    ans_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal carries a position in the coordinates of ans_, which ShowAnswerMenu maps to the
    // screen before it opens the menu.
    connect(ans_, &QWidget::customContextMenuRequested, this, &CalculatorWindow::ShowAnswerMenu);
    // Built once, owned by the window and reused for each request.
    ansMenu_ = new QMenu(this);
    ansMenu_->setObjectName("AnsMenu");
    QAction* copy = ansMenu_->addAction("Copy");
    copy->setObjectName("AnsCopyOpt");
    connect(copy, &QAction::triggered, this, &CalculatorWindow::CopyAnswer);
}

Button3D* CalculatorWindow::Key(QWidget* parent, const QString& name, const TwipsBox& box,
                                const QString& caption) {
    Button3D* key = MakeButton(parent, name, box, caption);
    // The lookup goes by object name. A name that has no entry keeps whatever MakeButton set, so
    // renaming a key means renaming its entry as well.
    if (const KeyAccess* access = KeyAccessOf(name.toStdString()))
        SetAccessible(key, QString::fromUtf8(access->name), QString::fromUtf8(access->description));
    return key;
}

Button3D* CalculatorWindow::EntryKey(QWidget* parent, int index, const TwipsBox& box,
                                     const QString& caption) {
    auto* key = Key(parent, QStringLiteral("EntryKey(%1)").arg(index), box, caption);
    // The index is captured by value, because the parameter is gone by the time of a click.
    connect(key, &QAbstractButton::clicked, this, [this, index] {
        Run({KeyCommand::EntryKey, index});
    });
    return key;
}

Button3D* CalculatorWindow::CommandKey(QWidget* parent, const QString& name, const TwipsBox& box,
                                       const QString& caption, KeyCommand command) {
    auto* key = Key(parent, name, box, caption);
    // The 0 fills the action's index, which these commands do not need.
    connect(key, &QAbstractButton::clicked, this, [this, command] { Run({command, 0}); });
    return key;
}

} // namespace tav
