#include "tasks_panel.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt_conversions.h"
#include "session/session.h"
#include "tasks/runner.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

// Texts from a teacher's file are shown as they are written, never as markup.
QLabel* plainLabel(QWidget* parent, bool wrap) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    return label;
}

// The prompt and the feedback keep room for this many lines, so that the
// panel, and the window below which it grows, keeps its height from step to step.
constexpr int kTextLines = 2;

}  // namespace

TasksPanel::TasksPanel(session::Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("tasksPanel");
    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    title_ = plainLabel(this, false);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    progress_ = plainLabel(this, false);
    progress_->setObjectName("tasksProgress");
    head->addWidget(title_, 1);
    head->addWidget(progress_);
    outer->addLayout(head);
    const int lines = QFontMetrics(font()).lineSpacing() * kTextLines;
    prompt_ = plainLabel(this, true);
    prompt_->setObjectName("tasksPrompt");
    prompt_->setMinimumHeight(lines);
    prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->addWidget(prompt_);

    auto* choiceRow = new QHBoxLayout;
    for (size_t i = 0; i < choices_.size(); ++i) {
        choices_[i] = new QPushButton(this);
        choices_[i]->setCheckable(true);
        choices_[i]->hide();
        choiceRow->addWidget(choices_[i]);
        connect(choices_[i], &QPushButton::clicked, this, [this, i] { emit chosen(static_cast<int>(i)); });
    }
    choiceRow->addStretch();
    outer->addLayout(choiceRow);

    numberRow_ = new QWidget(this);
    auto* numberLayout = new QHBoxLayout(numberRow_);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    number_ = new QLineEdit(numberRow_);
    number_->setObjectName("tasksNumber");
    number_->setMaxLength(24);
    unit_ = plainLabel(numberRow_, false);
    answer_ = new QPushButton(numberRow_);
    numberLayout->addWidget(number_);
    numberLayout->addWidget(unit_);
    numberLayout->addWidget(answer_);
    numberLayout->addStretch();
    numberRow_->hide();
    outer->addWidget(numberRow_);
    connect(answer_, &QPushButton::clicked, this, &TasksPanel::giveNumber);
    connect(number_, &QLineEdit::returnPressed, this, &TasksPanel::giveNumber);

    feedback_ = plainLabel(this, true);
    feedback_->setObjectName("tasksFeedback");
    feedback_->setMinimumHeight(lines);
    feedback_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->addWidget(feedback_);
    // The hint's line is kept while it is not asked for, so that the panel
    // has its room once it is.
    hint_ = plainLabel(this, true);
    hint_->setMinimumHeight(QFontMetrics(font()).lineSpacing());
    outer->addWidget(hint_);

    auto* buttons = new QHBoxLayout;
    hintButton_ = new QPushButton(this);
    summary_ = new QPushButton(this);
    back_ = new QPushButton(this);
    next_ = new QPushButton(this);
    buttons->addWidget(hintButton_);
    buttons->addWidget(summary_);
    buttons->addStretch();
    buttons->addWidget(back_);
    buttons->addWidget(next_);
    outer->addLayout(buttons);
    connect(hintButton_, &QPushButton::clicked, this, [this] { emit hintAsked(); });
    connect(back_, &QPushButton::clicked, this, [this] { emit backAsked(); });
    connect(next_, &QPushButton::clicked, this, [this] { emit nextAsked(); });
    connect(summary_, &QPushButton::clicked, this, [this] { emit summaryAsked(); });
    showTasks();
}

void TasksPanel::giveNumber() {
    // A text that is no number is no answer: the field keeps it to be mended.
    if (const std::optional<double> value = tasks::readDecimal(number_->text().trimmed().toStdString()))
        emit numberGiven(*value);
}

void TasksPanel::showTasks() {
    const tasks::Runner* runner = session_.tasks();
    if (runner == nullptr) return;
    const tasks::Panel p = runner->panel();
    title_->setText(toQString(p.title));
    progress_->setText(toQString(p.progress));
    prompt_->setText(toQString(p.prompt));
    const bool choosing = !p.summary && (p.kind == tasks::StepKind::Choices || p.kind == tasks::StepKind::Prediction);
    for (size_t i = 0; i < choices_.size(); ++i) {
        const bool shown = choosing && i < p.choices.size();
        choices_[i]->setVisible(shown);
        if (!shown) continue;
        choices_[i]->setText(toQString(p.choices[i]));
        choices_[i]->setChecked(p.chosen == static_cast<int>(i));
    }
    const bool numbering = !p.summary && p.kind == tasks::StepKind::Number;
    numberRow_->setVisible(numbering);
    if (numbering) {
        // The number given stays in the field as the language writes it.
        if (!p.number.empty()) number_->setText(toQString(p.number));
        else if (p.verdict == tasks::Verdict::None) number_->clear();
        unit_->setText(toQString(p.unit));
        answer_->setText(toQString(texts::tr("Odpovědět")));
    }
    feedback_->setText(toQString(p.feedback));
    hint_->setText(toQString(p.hint));
    hintButton_->setText(toQString(texts::tr("Nápověda")));
    hintButton_->setVisible(p.hasHint && p.hint.empty());
    // The summary, once the set is through, to save or print.
    summary_->setText(toQString(texts::tr(session::toolDef(session::Tool::SaveTasksSummary).text)));
    summary_->setVisible(p.summary);
    back_->setText(toQString(texts::tr("Zpět")));
    next_->setText(toQString(texts::tr("Další")));
    back_->setEnabled(p.canBack);
    next_->setEnabled(p.canNext);
}

}  // namespace kovarex
