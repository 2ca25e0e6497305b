#include "ui/widgets/MessageBox.h"
#include "ui/widgets/Translated.h"

#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace {
MessageSink& Sink() {
    static MessageSink sink;
    return sink;
}

QuestionSink& Questions() {
    static QuestionSink sink;
    return sink;
}

struct CChoice {
    QString m_Caption;
    QMessageBox::ButtonRole m_Role;
    EAnswer m_Answer;
};

// Return alone never loses anything: "Abbrechen" is the default.
EAnswer Ask(QWidget* parent, const QString& text, const std::vector<CChoice>& choices) {
    if (Questions())
        return Questions()(text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zorbel"), text, QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);
    std::vector<QAbstractButton*> buttons;
    for (const CChoice& choice : choices)
        buttons.push_back(box.addButton(choice.m_Caption, choice.m_Role));
    QPushButton* cancel = box.addButton(TrQ("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    for (std::size_t k = 0; k < choices.size(); ++k)
        if (box.clickedButton() == buttons[k])
            return choices[k].m_Answer;
    return EAnswer::Cancel;
}
} // namespace

namespace {
void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    if (Sink()) {
        Sink()(text);
        return;
    }
    QMessageBox box(icon, QStringLiteral("Zorbel"), text, QMessageBox::Ok, parent);
    // The text names files and quotes them: never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
} // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, text);
}

void ShowInfoBox(QWidget* parent, const QString& text) {
    ShowBox(parent, QMessageBox::Information, text);
}

void SetMessageSink(MessageSink sink) {
    Sink() = std::move(sink);
}

EAnswer AskDiscard(QWidget* parent, const QString& question, bool offerSave) {
    std::vector<CChoice> choices;
    if (offerSave)
        choices.push_back({TrQ("Speichern"), QMessageBox::AcceptRole, EAnswer::Save});
    choices.push_back({TrQ("Verwerfen"), QMessageBox::DestructiveRole, EAnswer::Proceed});
    return Ask(parent, question, choices);
}

bool AskReplace(QWidget* parent, const QString& name) {
    return Ask(parent, TrQ("„%1“ existiert bereits. Ersetzen?").arg(name),
               {{TrQ("Ersetzen"), QMessageBox::DestructiveRole, EAnswer::Proceed}}) ==
           EAnswer::Proceed;
}

bool AskReplaceResults(QWidget* parent, const QString& text) {
    return Ask(parent, text + TrQ(".\nErsetzen und neu rechnen?"),
               {{TrQ("Ersetzen"), QMessageBox::DestructiveRole, EAnswer::Proceed}}) ==
           EAnswer::Proceed;
}

void SetQuestionSink(QuestionSink sink) {
    Questions() = std::move(sink);
}
