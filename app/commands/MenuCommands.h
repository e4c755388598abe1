// Handlers of the menu bar's commands that work on the tables, the canvas and
// the host alone. The Qt menu calls them; the commands that show one of the
// program's own dialogs are completed by the Qt window around the dialog.
#pragma once

#include <string>

#include "app/window/Workbench.h"

namespace kz {

// File menu.
void AllResetClick(Workbench& w);
void Reset1Click(Workbench& w);
void AnsSetClick(Workbench& w);
void AnsResetClick(Workbench& w);
void Open1Click(Workbench& w);
// What "開く" does once the working file was read: no estimate, the panel's
// size of the tables and the board redrawn.
void ShowOpenedWorkingFile(Workbench& w);
void SaveAs1Click(Workbench& w);
void PrintGClick(Workbench& w);
// Writes the settings file, then closes the main window.
void TempEndClick(Workbench& w);
void Exit1Click(Workbench& w);

// View menu.
void NoBlockClick(Workbench& w);
void BlockBaseClick(Workbench& w);
void WazaBlockClick(Workbench& w);
void ManualClick(Workbench& w);
void NoAnswerClick(Workbench& w);
void OneAnswerClick(Workbench& w);
void AllAnswerClick(Workbench& w);

// Options menu.
void AnsCheckClick(Workbench& w);
void CheckDiff(Workbench& w);
void FindAnswer0Click(Workbench& w);
void TraceClick(Workbench& w);
// Enters again the move the back trace took last (Ctrl+Y, Ctrl+Shift+Z).
void RedoClick(Workbench& w);

// Help menu.
void helpClick(Workbench& w);
void HelpWazaClick(Workbench& w);
void KaihouClick(Workbench& w);
void versionClick(Workbench& w);

// What "設問の設定" does to the tables, without the redraw: the digits on the
// board become the givens.
void MakeQuestion(Tables& t);

// The text of the version message.
std::string VersionText();

}  // namespace kz
