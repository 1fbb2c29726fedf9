// SPDX-FileCopyrightText: 2026 Tav Calc maintainers <maintainers@tavcalc.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator window "calculator": the expression box expr, the answer
// display Ans with its indicator strip, the mode and edit panels, the function
// keys, the keypad and the execute keys, and the menu bar.
//
// How the pieces fit together:
//   Every key of the keyboard comes through the key preview (key_preview.h)
//   to OnKeyDown, which identifies it (ui::VirtualKeyOf), looks it up in the
//   keyboard map (MapKey) and runs the action; a click on a key button runs
//   the same action. An action first reads the caret back from expr (the
//   mouse may have moved it), works on the token list (TokenList), then shows
//   the token list's text and caret in expr again and gives expr the focus.
//   "=" and Enter evaluate the text with the engine (EvaluateEntry) and show
//   the answer or the error in Ans; the mode keys switch degrees/radians and
//   calculation/graph mode (SetAngleMode, SetMode). The graph window reads
//   the expression and writes its outcome back through CalculatorLink.
#pragma once

#include "calculator/entry/key_map.h"
#include "calculator/entry/token_list.h"
#include "graph/calculator_link.h"

#include <QMainWindow>

class QMenu;

namespace tav::ui {
struct TwipsBox;
class Announcer;
class Button3D;
class DesignLabel;
class Panel3D;
} // namespace tav::ui

namespace tav {

class EntryBox;

class CalculatorWindow : public QMainWindow, public CalculatorLink {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // Evaluation (calculator_evaluation.cpp): evaluates the text of expr and
    // shows the answer or the error (Run then gives expr the focus, as after
    // every action).
    void EvaluateEntry();

    // The mode switches (calculator_modes.cpp). 1 calculation mode, 2 graph
    // mode; any other value changes nothing.
    void SetMode(int mode);
    // 1 degrees, 2 radians; any other value changes nothing.
    void SetAngleMode(int angleMode);

    // The value of the last evaluation (0 after a failed one, and at start).
    double LastAnswer() const { return lastAnswer_; }
    const TokenList& Tokens() const { return tokens_; }

    // The place of expr as it is laid out now, in twips (calculator_window.cpp).
    float EntryWidthTwips() const;
    float EntryLeftTwips() const;

    // CalculatorLink, for the graph window: the text in calculator_keys.cpp,
    // the outcome in calculator_display.cpp.
    std::string ExpressionText() const override;
    void ShowPlotError(std::string_view message, int errPos) override;
    void ClearDisplay() override;

private:
    // Building the window (calculator_layout.cpp).
    void BuildControls(QWidget* client);
    void BuildDisplay();
    void BuildModeAndEditPanels();
    void BuildFunctionKeys();
    void BuildKeypad();
    void BuildKeyHelpLabels();
    void BuildMenus();
    void BuildAnswerMenu();
    // A key of the design, named for a screen reader as key_access.h says.
    ui::Button3D* Key(QWidget* parent, const QString& name, const ui::TwipsBox& box,
                      const QString& caption);
    // "EntryKey(index)", which inserts its key text.
    ui::Button3D* EntryKey(QWidget* parent, int index, const ui::TwipsBox& box,
                           const QString& caption);
    ui::Button3D* CommandKey(QWidget* parent, const QString& name, const ui::TwipsBox& box,
                             const QString& caption, KeyCommand command);

    // Keys and actions (calculator_keys.cpp).
    void OnKeyDown(const QKeyEvent& event);
    void Run(const KeyAction& action);
    void InsertAtCaret(std::string_view text);
    void TrigAction(int index);
    void ToggleModifier(ui::DesignLabel* flag, ui::DesignLabel* other);
    void ShowEntry();
    void RestoreEntry();

    // The mode keys (calculator_modes.cpp).
    void DegModeClicked();
    void RadModeClicked();
    void CalcModeClicked();
    void GraphModeClicked();
    void UpdateAccessKeys();

    // Menus, the other windows and the answer's copy menu (calculator_navigation.cpp).
    void AboutClicked();
    void ExamplesChosen();
    void SchemeChosen();
    void AboutChosen();
    void ShowGraph();
    void DestroyGraph();
    void ReturnFromModal();
    void CopyAnswer();
    void ShowAnswerMenu(const QPoint& pos);

    // The answer display (calculator_display.cpp); a screen reader is told
    // each new answer and error.
    void ShowAnswerText(const QString& text);
    void ShowErrorText(std::string_view message);
    void PlaceCaret(int offset);

    EntryBox* expr_ = nullptr;
    ui::Panel3D* displayPanel_ = nullptr;
    ui::Panel3D* calcPanel_ = nullptr;
    ui::Panel3D* functionsPanel_ = nullptr;
    ui::Panel3D* keypadPanel_ = nullptr;
    ui::Panel3D* editPanel_ = nullptr;
    ui::Panel3D* modePanel_ = nullptr;
    ui::Panel3D* graphMonitor_ = nullptr;
    ui::Panel3D* calcMonitor_ = nullptr;
    ui::DesignLabel* ans_ = nullptr;
    ui::Announcer* announcer_ = nullptr;
    ui::DesignLabel* arcFlag_ = nullptr;
    ui::DesignLabel* hypFlag_ = nullptr;
    ui::DesignLabel* deg_ = nullptr;
    ui::DesignLabel* rad_ = nullptr;
    ui::DesignLabel* calcLabel_ = nullptr;
    ui::DesignLabel* graphLabel_ = nullptr;
    ui::DesignLabel* verticalVarLabel_ = nullptr;
    ui::Button3D* xKey_ = nullptr; // enabled in graph mode only
    ui::Button3D* startGraph_ = nullptr;
    ui::Button3D* graphMode_ = nullptr;
    QMenu* ansMenu_ = nullptr;

    TokenList tokens_;
    double lastAnswer_ = 0.0;
};

} // namespace tav
