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

Panel3D* Panel(QWidget* parent, const QString& name, double left, double top, double width,
               double height) {
    auto* panel = new Panel3D(parent);
    panel->setObjectName(name);
    PlaceTwips(panel, left, top, width, height);
    panel->SetBackColor(kLightGrey);
    return panel;
}

DesignLabel* Label(QWidget* parent, const QString& name, const QString& caption, double left,
                   double top, double width, double height, const QFont& font, const QColor& back) {
    auto* label = new DesignLabel(caption, parent);
    label->setObjectName(name);
    PlaceTwips(label, left, top, width, height);
    label->setFont(font);
    label->SetColors(kBlack, back);
    // One line, as the design shows them; a word never moves to a hidden line.
    label->setWordWrap(false);
    return label;
}

// The design's labels and outlines share one layer behind the keys, in the
// order they are made, so a label lies in front of the outlines made before
// it; an outline drawn over a label would cross its text.
void StackBehindTheKeys(QWidget* control) {
    for (QObject* sibling : control->parentWidget()->children()) {
        if (auto* key = qobject_cast<Button3D*>(sibling)) {
            control->stackUnder(key);
            return;
        }
    }
}

ShapeRect* Outline(QWidget* parent, const QString& name, double left, double top, double width,
                   double height, const QColor& color) {
    auto* shape = new ShapeRect(parent);
    shape->setObjectName(name);
    PlaceTwips(shape, left, top, width, height);
    shape->SetBorderColor(color);
    return shape;
}

} // namespace

void CalculatorWindow::BuildControls(QWidget* client) {
    // The window font is the font of every control that has none of its own.
    client->setFont(WindowFont());
    auto* panel3D1 = Panel(client, "Panel3D1", 0, 0, 7095, 4455);

    // The monitor panels lie behind the expression box, the about button and
    // the display, and frame that area; one of them is shown.
    graphMonitor_ = Panel(panel3D1, "Graph_Mode_Monitor_Panel", 60, 60, 6975, 1215);
    verticalVarLabel_ =
        Label(graphMonitor_, "VerticalVarLabel", "Y=", 120, 180, 315, 195, Terminal(), kLightGrey);
    graphMonitor_->hide();
    calcMonitor_ = Panel(panel3D1, "Calc_Mode_Monitor_Panel", 60, 60, 6975, 1215);

    expr_ = new EntryBox(panel3D1);
    expr_->setObjectName("expr");
    PlaceTwips(expr_, 180, 180, 6750, 315);
    expr_->setFont(Terminal());
    QPalette entryColors = expr_->palette();
    entryColors.setColor(QPalette::Text, kBlack);
    entryColors.setColor(QPalette::Base, kWhite);
    expr_->setPalette(entryColors);
    SetAccessible(expr_, "Expression", "Enter evaluates it; in graph mode Enter plots it");

    auto* about = Key(panel3D1, "About", "Tav Calc ", 180, 540, 1215, 615);
    about->setFont(DesignFont("Times New Roman", 13.5, true));
    about->SetCaptionColor(kLightGrey);
    about->SetCaptionEffect(CaptionEffect::InsetHeavy);
    about->SetBevelWidth(1);
    connect(about, &QAbstractButton::clicked, this, &CalculatorWindow::AboutClicked);

    displayPanel_ = Panel(panel3D1, "DisplayPanel", 1500, 540, 5475, 615);
    // A screen reader's "read the status bar" reads the answer and the indicators.
    SetAccessibleRole(displayPanel_, QAccessible::StatusBar);
    SetAccessible(displayPanel_, "Display");
    BuildDisplay();

    calcPanel_ = Panel(panel3D1, "Calc_Panel", 60, 2100, 6975, 2295);
    functionsPanel_ = Panel(calcPanel_, "FunctionsPanel", 60, 60, 3795, 2175);
    keypadPanel_ = Panel(calcPanel_, "KeypadPanel", 3900, 60, 3015, 2175);
    BuildFunctionKeys();
    BuildKeypad();

    // Execute keys: "&Graph Scr" lies in front of "=" and covers it in graph mode.
    auto* exe = CommandKey(calcPanel_, "Exe", KeyCommand::Evaluate, "=", 5760, 1740, 1035, 375);
    exe->setFont(DesignFont("Arial", 12, true));
    exe->SetCaptionColor(kDarkBlue);
    exe->SetBevelWidth(3);
    startGraph_ = CommandKey(calcPanel_, "StartGraph", KeyCommand::ShowGraph, "&Graph Scr", 5760,
                             1740, 1035, 375);
    startGraph_->SetCaptionColor(kDarkBlue);
    startGraph_->SetBevelWidth(3);
    startGraph_->hide();

    editPanel_ = Panel(panel3D1, "EditPanel", 3960, 1320, 3075, 735);
    editPanel_->SetCaption(" Edit");
    editPanel_->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);
    modePanel_ = Panel(panel3D1, "ModePanel", 60, 1320, 3855, 735);
    modePanel_->SetCaption(" Mode");
    modePanel_->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);
    BuildModeAndEditPanels();
    BuildKeyHelpLabels();

    // expr is first in the tab order, so it has the focus when the window opens.
    expr_->setFocus(Qt::OtherFocusReason);
    setFocusProxy(expr_);
}

void CalculatorWindow::BuildDisplay() {
    // Front to back: arcFlag, hypFlag, Ans_Border, Deg, Rad, CalcLabel,
    // GraphLabel, Shape4, Ans; made back to front.
    auto* ans = new AnswerDisplay(displayPanel_);
    ans_ = ans;
    ans_->setObjectName("Ans");
    ans_->setText("0.");
    PlaceTwips(ans_, 0, 0, 5415, 375);
    ans_->setFont(DesignFont("Times New Roman", 16.5, true));
    ans_->SetColors(kBlack, kWhite);
    ans_->setWordWrap(false);
    ans_->SetHorizontalAlignment(Qt::AlignRight);
    // Room for the point of the digital face, which hangs past the last digit.
    ans_->setIndent(Twips(45));
    ans_->setAccessibleDescription("Answer"); // its name is the text it shows
    announcer_ = new Announcer(displayPanel_);
    announcer_->setObjectName("AnsAnnouncer");
    auto* strip = new ShapeRect(displayPanel_);
    strip->setObjectName("Shape4");
    PlaceTwips(strip, 0, 360, 5415, 255);
    ans->SetStripTop(strip->y() - ans_->y());
    strip->SetBorderColor(kBlack);
    strip->SetFillColor(kWhite);
    const QFont flags = SmallFonts(true);
    graphLabel_ = Label(displayPanel_, "GraphLabel", "GRAPH", 1500, 420, 510, 150, flags, kWhite);
    MakeIndicator(graphLabel_, "Graph mode");
    graphLabel_->hide();
    calcLabel_ = Label(displayPanel_, "CalcLabel", "CALC", 1080, 420, 405, 150, flags, kWhite);
    MakeIndicator(calcLabel_, "Calculation mode");
    rad_ = Label(displayPanel_, "Rad", "RAD", 480, 420, 330, 150, flags, kWhite);
    MakeIndicator(rad_, "Radians");
    rad_->hide();
    deg_ = Label(displayPanel_, "Deg", "DEG", 120, 420, 315, 150, flags, kWhite);
    MakeIndicator(deg_, "Degrees");
    Outline(displayPanel_, "Ans_Border", 0, 0, 5415, 375, kBlack);
    hypFlag_ = Label(displayPanel_, "hypFlag", "HYP", 2280, 420, 300, 150, flags, kWhite);
    MakeIndicator(hypFlag_, "Hyperbolic");
    hypFlag_->hide();
    arcFlag_ = Label(displayPanel_, "arcFlag", "ARC", 2640, 420, 330, 150, flags, kWhite);
    MakeIndicator(arcFlag_, "Inverse");
    arcFlag_->hide();
}

void CalculatorWindow::BuildModeAndEditPanels() {
    Outline(editPanel_, "Shape7", 0, 0, 3075, 735, kGrey);
    Outline(editPanel_, "Shape6", 60, 240, 2955, 435, kGrey);
    CommandKey(editPanel_, "Clr", KeyCommand::Clear, "C", 120, 300, 615, 315);
    CommandKey(editPanel_, "Del", KeyCommand::Delete, "Del", 840, 300, 615, 315);
    CommandKey(editPanel_, "LeftArrow", KeyCommand::Left, "<", 1560, 300, 675, 315)
        ->setFont(Terminal());
    CommandKey(editPanel_, "RightArrow", KeyCommand::Right, ">", 2280, 300, 675, 315)
        ->setFont(Terminal());

    Outline(modePanel_, "Shape2", 120, 240, 1515, 435, kGrey);
    Outline(modePanel_, "Shape3", 1620, 240, 2115, 435, kGrey);
    connect(Key(modePanel_, "DegMode", "&Deg", 180, 300, 675, 315), &QAbstractButton::clicked, this,
            &CalculatorWindow::DegModeClicked);
    connect(Key(modePanel_, "RadMode", "&Rad", 900, 300, 675, 315), &QAbstractButton::clicked, this,
            &CalculatorWindow::RadModeClicked);
    connect(Key(modePanel_, "CalcMode", "&CALC", 1680, 300, 975, 315), &QAbstractButton::clicked,
            this, &CalculatorWindow::CalcModeClicked);
    graphMode_ = Key(modePanel_, "GraphMode", "&GRAPH", 2700, 300, 975, 315);
    connect(graphMode_, &QAbstractButton::clicked, this, &CalculatorWindow::GraphModeClicked);
}

void CalculatorWindow::BuildFunctionKeys() {
    QWidget* p = functionsPanel_;
    Outline(p, "Shape8", 60, 120, 3675, 1995, kGrey);

    auto* hyp = CommandKey(p, "HypTrig", KeyCommand::HypTrig, "hyp", 120, 180, 675, 315);
    hyp->SetCaptionColor(kGreen);
    auto* arc = CommandKey(p, "ArcTrig", KeyCommand::ArcTrig, "arc", 840, 180, 675, 315);
    arc->SetCaptionColor(kGreen);
    const char* trigCaptions[] = {"sin", "cos", "tan"};
    const double trigLefts[] = {1560, 2280, 3000};
    for (int i = 0; i < 3; ++i) {
        auto* trig =
            Key(p, QStringLiteral("Trig(%1)").arg(i), trigCaptions[i], trigLefts[i], 180, 675, 315);
        connect(trig, &QAbstractButton::clicked, this, [this, i] { Run({KeyCommand::Trig, i}); });
    }

    EntryKey(p, 26, "log", 120, 660, 675, 315);
    EntryKey(p, 27, "ln", 840, 660, 675, 315);
    EntryKey(p, 25, "e", 1560, 660, 675, 315)->setFont(Terminal());
    EntryKey(p, 19, "e^", 2280, 660, 675, 315)->setFont(Terminal());
    xKey_ = EntryKey(p, kEntryKeyX, "x", 3000, 660, 675, 315);
    xKey_->setFont(Terminal());
    xKey_->SetCaptionColor(kDarkRed);
    xKey_->SetCaptionEffect(CaptionEffect::InsetLight);
    xKey_->setEnabled(false);

    EntryKey(p, 24, "^", 120, 1140, 675, 315)->setFont(Terminal());
    EntryKey(p, 4, kRootSign, 840, 1140, 675, 315)->setFont(Terminal(true));
    EntryKey(p, 23, "!", 1560, 1140, 675, 315)->setFont(Terminal());
    EntryKey(p, 18, "abs", 2280, 1140, 675, 315);
    EntryKey(p, 29, "int", 3000, 1140, 675, 315);

    CommandKey(p, "TenExpoKey", KeyCommand::TenExpo, "10^", 120, 1620, 675, 315);
    EntryKey(p, 20, kRootSign + "(", 840, 1620, 675, 315)->setFont(Terminal(true));
    EntryKey(p, 3, kPiSign, 1560, 1620, 675, 315)->setFont(Terminal());
    CommandKey(p, "AvoKey", KeyCommand::Avogadro, "Avog", 2280, 1620, 675, 315);
    CommandKey(p, "LastAnsBtn", KeyCommand::LastAnswer, "Ans", 3000, 1620, 675, 315)
        ->SetCaptionColor(kTeal);
}

void CalculatorWindow::BuildKeypad() {
    QWidget* p = keypadPanel_;
    Outline(p, "Shape1", 120, 120, 1695, 1995, kGrey);
    Outline(p, "Shape5", 1800, 120, 1155, 1515, kGrey);

    EntryKey(p, 11, "7", 180, 180, 495, 435);
    EntryKey(p, 10, "8", 720, 180, 495, 435);
    EntryKey(p, 9, "9", 1260, 180, 495, 435);
    EntryKey(p, 21, "(", 1860, 180, 495, 435)->setFont(Terminal());
    EntryKey(p, 22, ")", 2400, 180, 495, 435)->setFont(Terminal());

    EntryKey(p, 6, "4", 180, 660, 495, 435);
    EntryKey(p, 7, "5", 720, 660, 495, 435);
    EntryKey(p, 12, "6", 1260, 660, 495, 435);
    EntryKey(p, 16, "*", 1860, 660, 495, 435)->setFont(Terminal());
    EntryKey(p, 15, "/", 2400, 660, 495, 435)->setFont(Terminal());

    EntryKey(p, 1, "1", 180, 1140, 495, 435);
    EntryKey(p, 2, "2", 720, 1140, 495, 435);
    EntryKey(p, 5, "3", 1260, 1140, 495, 435);
    EntryKey(p, 13, "+", 1860, 1140, 495, 435)->setFont(Terminal());
    EntryKey(p, 17, "-", 2400, 1140, 495, 435)->setFont(Terminal());

    EntryKey(p, 0, "0", 180, 1620, 495, 435);
    EntryKey(p, 8, kMiddleDot, 720, 1620, 495, 435)->setFont(DesignFont("System", 9.75, true));
    EntryKey(p, 14, "E", 1260, 1620, 495, 435);
}

void CalculatorWindow::BuildKeyHelpLabels() {
    struct Help {
        const char* caption;
        QWidget* container;
        double left, top, width, height;
    };
    QWidget* f = functionsPanel_;
    const Help help[] = {
        {"Ctrl- H", f, 120, 480, 360, 150},
        {"Ctrl- A", f, 840, 480, 375, 150},
        {"S", f, 1560, 480, 75, 150},
        {"C", f, 2280, 480, 90, 150},
        {"T", f, 3000, 480, 75, 150},
        {"Alt", modePanel_, 3540, 60, 165, 150},
        {"P", f, 1560, 1920, 75, 150},
        {"L", f, 120, 960, 60, 150},
        {"Ctrl- E", f, 1560, 960, 360, 150},
        {"N", f, 840, 960, 90, 150},
        {"Ctrl- P", f, 2280, 960, 360, 150},
        {"X", f, 3000, 960, 90, 150},
        {"R", f, 840, 1440, 90, 150},
        {"UP Arow", f, 120, 1440, 495, 150},
        {"B", f, 2280, 1440, 90, 150},
        {"I", f, 3000, 1440, 30, 150},
        {"Ctrl- C", editPanel_, 180, 600, 435, 150},
        {"Ctrl- N", f, 3000, 1920, 375, 150},
        {"Ctrl- T", f, 120, 1920, 360, 150},
        {"F", f, 1560, 1440, 195, 150},
        {"V", f, 2280, 1920, 90, 150},
        {"Ctrl- R", f, 840, 1920, 375, 150},
    };
    int index = 0;
    for (const Help& h : help) {
        StackBehindTheKeys(Label(h.container, QStringLiteral("KeyHelpLabel(%1)").arg(index++),
                                 h.caption, h.left, h.top, h.width, h.height, SmallFonts(false),
                                 kLightGrey));
    }
    // "Ctrl- C" reaches the bottom edge of the Edit panel, which its frame
    // Shape7 draws: the frame stays whole in front of it.
    StackBehindTheKeys(editPanel_->findChild<ShapeRect*>("Shape7"));
}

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
    connect(program, &QAction::triggered, this, &CalculatorWindow::AboutChosen);
}

void CalculatorWindow::BuildAnswerMenu() {
    // Beyond the design: the answer display's text can go to the system clipboard.
    ans_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ans_, &QWidget::customContextMenuRequested, this, &CalculatorWindow::ShowAnswerMenu);
    ansMenu_ = new QMenu(this);
    ansMenu_->setObjectName("AnsMenu");
    QAction* copy = ansMenu_->addAction("Copy");
    copy->setObjectName("AnsCopyOpt");
    connect(copy, &QAction::triggered, this, &CalculatorWindow::CopyAnswer);
}

Button3D* CalculatorWindow::Key(QWidget* parent, const QString& name, const QString& caption,
                                double left, double top, double width, double height) {
    auto* key = new Button3D(caption, parent);
    key->setObjectName(name);
    PlaceTwips(key, left, top, width, height);
    if (const KeyAccess* access = KeyAccessOf(name.toStdString()))
        SetAccessible(key, QString::fromUtf8(access->name.data(), access->name.size()),
                      QString::fromUtf8(access->description.data(), access->description.size()));
    return key;
}

Button3D* CalculatorWindow::EntryKey(QWidget* parent, int index, const QString& caption,
                                     double left, double top, double width, double height) {
    auto* key =
        Key(parent, QStringLiteral("EntryKey(%1)").arg(index), caption, left, top, width, height);
    connect(key, &QAbstractButton::clicked, this, [this, index] {
        Run({KeyCommand::EntryKey, index});
    });
    return key;
}

Button3D* CalculatorWindow::CommandKey(QWidget* parent, const QString& name, KeyCommand command,
                                       const QString& caption, double left, double top,
                                       double width, double height) {
    auto* key = Key(parent, name, caption, left, top, width, height);
    connect(key, &QAbstractButton::clicked, this, [this, command] { Run({command, 0}); });
    return key;
}

} // namespace tav
