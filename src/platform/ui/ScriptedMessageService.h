#pragma once

#include <QList>
#include <QQueue>

#include "MessageService.h"

namespace platform::ui {

// Test double of the message service: records every box and answers from a script, so that no
// test ever waits on a modal dialog. Unscripted questions are answered No, unscripted file
// dialogs are cancelled.
class ScriptedMessageService : public MessageService {
public:
    struct Box {
        QString text;
        MsgIcon icon;
        MsgButtons buttons;
        QString caption;
    };
    struct FileDialog {
        QString title;
        QString directory;
        QString filter;
        bool save;
    };

    ScriptedMessageService();            // installs itself
    ~ScriptedMessageService() override;  // restores the service it replaced

    MsgResult message(const QString& text, MsgIcon icon, MsgButtons buttons) override;
    QString openFile(QWidget* parent, const QString& title, const QString& directory,
                     const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& directory,
                     const QString& filter) override;
    void showHelp(QWidget* parent, const QString& helpFile, const QString& topic) override;
    // Records the prompt and answers from answerInput; unscripted prompts are cancelled ("").
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override;

    void answer(MsgResult result) { answers_.enqueue(result); }
    void answerFile(const QString& fileName) { files_.enqueue(fileName); }
    void answerInput(const QString& text) { inputs_.enqueue(text); }

    struct InputBox {
        QString prompt;
        QString title;
    };
    QList<InputBox> inputBoxes;

    QList<Box> boxes;
    QList<FileDialog> fileDialogs;
    QStringList helpShown;
    QStringList helpTopics;  // the page of each help request, "" for the beginning

    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.last().text; }
    QStringList texts() const;
    // Forgets what was recorded; answers still queued stay queued.
    void clear();
    // Answers scripted but never asked for (a test can check that its script was used up).
    int pendingAnswers() const {
        return static_cast<int>(answers_.size() + files_.size() + inputs_.size());
    }

private:
    MessageService* previous_ = nullptr;
    QQueue<MsgResult> answers_;
    QQueue<QString> files_;
    QQueue<QString> inputs_;
};

}  // namespace platform::ui
