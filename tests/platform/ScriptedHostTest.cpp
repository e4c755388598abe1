/*
 * Checks the host that stands in for the user: answers, file names and an Esc press are scripted
 * in advance, and what the program shows or asks is recorded. Answers and file names are queues
 * used up from the front. An empty queue gives the cautious reply, No or cancel, so an unscripted
 * question does not block a test. The counts of unused entries tell whether a script was used up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ScriptedHost.h"

namespace kz {
namespace {

// The three queued answers go to the first three yes/no boxes. The OK box between them returns 0
// and must not use one up, or "second" would get the third answer.
TEST(ScriptedHost, PositionedMessagesAnswerFromTheQueueThenNo) {
    ScriptedHost host;
    host.QueueAnswer(true);
    host.QueueAnswer(false);
    host.QueueAnswer(true);

    EXPECT_EQ(host.ShowPositionedMessage(2, 1, 2, "first"), MessageYes);
    EXPECT_EQ(host.ShowPositionedMessage(1, 3, 4, "ok"), 0) << "an OK box takes no answer";
    EXPECT_EQ(host.ShowPositionedMessage(2, 5, 6, "second"), MessageNo);
    EXPECT_EQ(host.ShowPositionedMessage(2, 7, 8, "third"), MessageYes);
    EXPECT_EQ(host.ShowPositionedMessage(2, 9, 10, "unscripted"), MessageNo);
    EXPECT_EQ(host.ShowPositionedMessage(3, 0, 0, "unknown kind"), 0);
    host.ShowCaptionedMessage(12, 195, "ファイルオープンに失敗");
    host.ShowPlainMessage("Init file オープンに失敗");

    // The box of unknown kind 3 is missing here: it returns 0 and is not recorded. A plain message
    // has no position, so its point stays at the default.
    const std::vector<ShownMessage> expected = {
        {MessageForm::PositionedYesNo, {1, 2}, "first"},
        {MessageForm::PositionedOk, {3, 4}, "ok"},
        {MessageForm::PositionedYesNo, {5, 6}, "second"},
        {MessageForm::PositionedYesNo, {7, 8}, "third"},
        {MessageForm::PositionedYesNo, {9, 10}, "unscripted"},
        {MessageForm::Captioned, {12, 195}, "ファイルオープンに失敗"},
        {MessageForm::Plain, {}, "Init file オープンに失敗"},
    };
    EXPECT_EQ(host.Messages(), expected);
    EXPECT_EQ(host.UnusedAnswers(), 0u);
}

// The poll count runs only while no answer is queued. The second poll therefore does not use up
// the one allowed pass. The third does, the fourth reports Esc and the fifth is quiet again.
TEST(ScriptedHost, EscComesOnceTheAnswersAreUsedAndThePollsHavePassed) {
    ScriptedHost host;
    EXPECT_FALSE(host.ServeDuringRun()) << "no Esc scripted";
    host.QueueAnswer(true);
    host.PressEscAfterPolls(1);
    EXPECT_FALSE(host.ServeDuringRun()) << "an answer is still queued";
    host.ShowPositionedMessage(MessageKindYesNo, 0, 0, "go on?");
    EXPECT_FALSE(host.ServeDuringRun());
    EXPECT_TRUE(host.ServeDuringRun());
    EXPECT_FALSE(host.ServeDuringRun()) << "pressed once";
    // The total covers all calls, including those made before Esc was scripted and while an answer
    // was waiting.
    EXPECT_EQ(host.RunPolls(), 5);
}

TEST(ScriptedHost, OpenAndSaveDialogsHaveTheirOwnQueues) {
    ScriptedHost host;
    host.QueueFileToOpen("/tmp/a.dat");
    // A queued nullopt is a scripted cancel and takes a place in the queue, so it counts as a file
    // name until a dialog has used it.
    host.QueueFileToOpen(std::nullopt);
    host.QueueFileToSave("/tmp/b.daw");
    const FileDialogSetup setup{"Data files (*.dat)|*.dat", "/tmp/data", "dat"};

    // The save dialog is called first although its name was queued last, which would give
    // /tmp/a.dat if both dialogs shared a queue.
    EXPECT_EQ(host.ChooseFileToSave(setup), "/tmp/b.daw");
    EXPECT_EQ(host.ChooseFileToOpen(setup), "/tmp/a.dat");
    EXPECT_EQ(host.ChooseFileToOpen(setup), std::nullopt) << "queued cancel";
    EXPECT_EQ(host.ChooseFileToOpen(setup), std::nullopt) << "empty queue cancels";
    EXPECT_EQ(host.ChooseFileToSave(setup), std::nullopt);
    // Cancelled dialogs are recorded too: three open calls and two save calls, though only one of
    // each gave a name.
    EXPECT_EQ(host.OpenDialogs().size(), 3u);
    EXPECT_EQ(host.SaveDialogs(), (std::vector<FileDialogSetup>{setup, setup}));
    EXPECT_EQ(host.UnusedFileNames(), 0u);
}

TEST(ScriptedHost, ClipboardKeepsTheLastTextAndRecordsOnlyProgramWrites) {
    ScriptedHost host;
    // This acts as another program: it changes the clipboard's content but is left out of the list
    // of writes.
    host.PutOnClipboard("pasted elsewhere");
    EXPECT_EQ(host.ClipboardText(), "pasted elsewhere");
    host.SetClipboardText("D5R4N23S26");
    // An empty text is a write like any other. It replaces the content and is recorded.
    host.SetClipboardText("");

    EXPECT_EQ(host.ClipboardText(), "");
    EXPECT_EQ(host.ClipboardWrites(), (std::vector<std::string>{"D5R4N23S26", ""}));
}

}  // namespace
}  // namespace kz
