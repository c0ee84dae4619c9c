#pragma once

#include <QWidget>
#include <array>

#include "tasks/task_parser.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kovarex::session {
class Session;
}

namespace kovarex {

// The guided tasks' panel below the scene: the set's title, the progress, the
// step's prompt, its choices as buttons or a field for a number, the feedback,
// the hint, Back and Next, and the summary after the last step. Every text is
// the session's panel shown as plain text (a teacher's file is never markup);
// each press is forwarded to the session, and nothing is decided here.
class TasksPanel : public QWidget {
    Q_OBJECT
public:
    explicit TasksPanel(session::Session& session, QWidget* parent = nullptr);

    // Shows the session's panel, in the current language.
    void showTasks();

    QPushButton* choiceButton(int i) const { return choices_[static_cast<size_t>(i)]; }
    QLineEdit* numberField() const { return number_; }
    QPushButton* answerButton() const { return answer_; }
    QPushButton* hintButton() const { return hintButton_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* nextButton() const { return next_; }
    QPushButton* summaryButton() const { return summary_; }
    QLabel* promptLabel() const { return prompt_; }
    QLabel* feedbackLabel() const { return feedback_; }
    QLabel* progressLabel() const { return progress_; }

signals:
    void chosen(int choice);
    void numberGiven(double value);
    void hintAsked();
    void backAsked();
    void nextAsked();
    void summaryAsked();

private:
    void giveNumber();

    session::Session& session_;
    QLabel* title_ = nullptr;
    QLabel* progress_ = nullptr;
    QLabel* prompt_ = nullptr;
    std::array<QPushButton*, tasks::kMaxChoices> choices_{};
    QWidget* numberRow_ = nullptr;
    QLineEdit* number_ = nullptr;
    QLabel* unit_ = nullptr;
    QPushButton* answer_ = nullptr;
    QLabel* feedback_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* hintButton_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* summary_ = nullptr;
};

}  // namespace kovarex
