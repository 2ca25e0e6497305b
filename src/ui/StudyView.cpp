#include "ui/StudyView.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <algorithm>

#include "lab/figures/FewRunsMark.h"
#include "lab/files/StudyTable.h"
#include "lab/pictures/StudyPicture.h"
#include "ui/widgets/Translated.h"
#include "ui/widgets/WindowAccessibility.h"

namespace {
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A sweep of seeds alone has one setting without a name.
QString SettingTitle(const std::string& name) {
    return name.empty() ? TrQ("alle Saaten") : Text(name);
}
// Narrow enough to leave the window on a small screen.
constexpr int PICTURE_WIDTH = 480;

QPixmap Drawn(const std::string& svg) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (svg.empty() || !renderer.isValid())
        return {};
    QSize size = renderer.defaultSize();
    if (size.width() > PICTURE_WIDTH)
        size = size.scaled(PICTURE_WIDTH, size.height(), Qt::KeepAspectRatio);
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}
} // namespace

TStudyView::TStudyView(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    LabelTable = new QLabel(TrQ("Er&gebnisse"));
    Table = new QTableWidget;
    QStringList titles{TrQ("Einstellung")};
    for (const std::string& title : StudyColumnTitles())
        titles << Text(title);
    Table->setColumnCount(static_cast<int>(titles.size()));
    Table->setHorizontalHeaderLabels(titles);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setMinimumSize(640, 120);
    // Every cell whole, however wide a figure grows while the study runs.
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setResizeContentsPrecision(-1);
    LabelTable->setBuddy(Table);
    HideCellsWhileHidden(Table);
    // A table takes no name from its label.
    Table->setAccessibleName(TrQ("Ergebnisse"));
    Table->horizontalScrollBar()->setAccessibleName(TrQ("Ergebnisse waagrecht verschieben"));
    Table->verticalScrollBar()->setAccessibleName(TrQ("Ergebnisse senkrecht verschieben"));
    LabelPicture = new QLabel(TrQ("Bild der Studie"));
    Picture = new QLabel;
    Picture->setAccessibleName(LabelPicture->text());
    LabelComparison =
        new QLabel(TrQ("„nicht unterscheidbar“: diese Läufe zeigen keinen sicheren Unterschied der "
                       "Erfolgsrate zur besten Einstellung; gleich gut heißt das nicht."));
    LabelComparison->setWordWrap(true);
    LabelComparison->hide();
    LabelFewRuns = new QLabel(Text(FewRunsNote(Tr)));
    LabelFewRuns->hide();
    ButtonEvaluation = new QPushButton(TrQ("Auswer&tung"));
    ButtonEvaluation->setEnabled(false);
    grid->addWidget(LabelTable, 0, 0);
    grid->addWidget(Table, 1, 0, 1, 2);
    grid->addWidget(LabelComparison, 2, 0, 1, 2);
    grid->addWidget(LabelFewRuns, 3, 0, 1, 2);
    grid->addWidget(ButtonEvaluation, 4, 0, Qt::AlignLeft);
    grid->addWidget(LabelPicture, 5, 0);
    grid->addWidget(Picture, 6, 0, 1, 2);
    connect(Table, &QTableWidget::itemSelectionChanged, this,
            [this] { ButtonEvaluation->setEnabled(Table->currentRow() >= 0); });
    connect(ButtonEvaluation, &QPushButton::clicked, this, &TStudyView::EvaluateChosen);
}

void TStudyView::Show(const CStudyResults& summary) {
    const int chosen = Table->currentRow();
    m_Outcomes = Outcomes(summary);
    const std::vector<CStudyRow> rows = StudyRows(m_Outcomes);
    Table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        Table->setItem(row, 0, new QTableWidgetItem(SettingTitle(rows[r].m_Name)));
        const std::vector<std::string> cells = StudyCells(rows[r]);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(Text(cells[c]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(row, static_cast<int>(c) + 1, item);
        }
    }
    FitTableWidth();
    LabelComparison->setVisible(rows.size() > 1);
    LabelFewRuns->setVisible(AnyFewRuns(rows));
    if (chosen >= 0 && chosen < Table->rowCount())
        Table->selectRow(chosen);
    ButtonEvaluation->setEnabled(Table->currentRow() >= 0 && !m_Outcomes.empty());
    const std::string svg = StudyPicture(summary, Tr);
    Picture->setPixmap(Drawn(svg));
    Picture->setVisible(!svg.empty());
    LabelPicture->setVisible(!svg.empty());
}

// As wide as all its columns where the screen has room, so that the last one,
// the comparison, is seen without scrolling sideways.
void TStudyView::FitTableWidth() {
    const int whole = Table->horizontalHeader()->length() + 2 * Table->frameWidth() +
                      Table->verticalScrollBar()->sizeHint().width();
    const QScreen* screen = this->screen();
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 : whole;
    Table->setMinimumWidth(std::max(std::min(whole, room), 640));
}

void TStudyView::EvaluateChosen() {
    const int row = Table->currentRow();
    if (row < 0 || row >= static_cast<int>(m_Outcomes.size()))
        return;
    const CSettingOutcome& outcome = m_Outcomes[static_cast<std::size_t>(row)];
    emit EvaluationWanted(outcome.m_Table, SettingTitle(outcome.m_Name));
}
