#pragma once

#include "analysis/Minima.h"
#include "analysis/OrderFit.h"
#include "measure/Falls.h"

#include <QRgb>
#include <QTreeWidget>

#include <optional>
#include <vector>

// Beside the plot, one row per curve with points, in the curve's colour
// and with its mark, so that the rows are the plot's legend too: the name,
// the spacing ΔU of its falls or minima with its uncertainty, and how many
// there are; each row opens to the voltage of each, which its tooltip also
// lists. "noch keine Kennlinie" while no curve has points.
class SpacingPanel final : public QTreeWidget {
    Q_OBJECT

public:
    explicit SpacingPanel(QWidget* parent = nullptr);

    // As wide as its columns, at most two fifths of the window it stands in.
    QSize sizeHint() const override;

    // One entry per curve, added once, in the order the curves are drawn.
    int AddEntry(const QString& curveName, QRgb colour);
    // Shows an entry with the falls of its curve (perhaps none yet), or
    // hides it while the curve has no points.
    void SetFalls(int entry, const std::vector<double>& falls);
    // Shows an entry of a measured curve, named anew, with its minima and
    // their spacing, each to the digits its uncertainty allows; while they
    // are still looked for, says so.
    // A measured curve gives the factor its voltage column was read with:
    // the row then says which gas the spacing fits, or which factor would
    // make it fit one.
    void SetMinima(int entry, const QString& curveName, const std::optional<std::vector<analysis::Minimum>>& minima,
                   std::optional<double> voltageFactor = std::nullopt);
    void Hide(int entry);
    // The entry's curve is named anew.
    void SetName(int entry, const QString& curveName);

    // "ΔU = 4,9 V ± 0,1 V" with the locale's decimal separator; empty for
    // fewer than three falls.
    static QString SpacingText(const std::optional<analysis::Spacing>& spacing);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a row shows: its spacing, how many places, each place's line, and
    // what is said where there is no spacing.
    struct Row {
        QString spacing;
        QString count;
        QString energy; // E_a with its uncertainty, where the minima give it
        QString share;  // lambda / L likewise
        QString gas;    // which gas a measured curve's spacing fits
        std::vector<analysis::OrderSpacing> orderSpacings;
        std::optional<analysis::ExcitationFit> fit;
        QStringList places;
        QString missing;
    };

    void Show(int entry, const QString& curveName, const Row& row);
    void ShowPlaceholderUnlessAnEntryShows();

    QTreeWidgetItem* placeholder_;
};
