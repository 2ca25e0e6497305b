#pragma once
#include <QString>
#include <functional>

class QWidget;

// Every message of the program goes through here, so a test can read the
// messages instead of answering modal boxes.
void ShowErrorBox(QWidget* parent, const QString& text);
void ShowInfoBox(QWidget* parent, const QString& text);
using MessageSink = std::function<void(const QString& text)>;
// An empty sink brings back the real box.
void SetMessageSink(MessageSink sink);

// The answer to a question before work is lost: Proceed is "Verwerfen" or
// "Ersetzen".
enum class EAnswer { Proceed, Save, Cancel };
// The question whether to discard changes (DiscardQuestion) with Verwerfen /
// Abbrechen, and Speichern when offered.
EAnswer AskDiscard(QWidget* parent, const QString& question, bool offerSave);
// "„NAME“ existiert bereits. Ersetzen?" with Ersetzen / Abbrechen.
bool AskReplace(QWidget* parent, const QString& name);
// "TEXT.\nErsetzen und neu rechnen?" with Ersetzen / Abbrechen: TEXT names
// results of other inputs that a study would replace.
bool AskReplaceResults(QWidget* parent, const QString& text);
// A test answers the questions instead of the user; an empty sink brings back the boxes.
using QuestionSink = std::function<EAnswer(const QString& text)>;
void SetQuestionSink(QuestionSink sink);
