#pragma once

#include "analysis/Minima.h"
#include "analysis/OrderFit.h"
#include "gases/GasTable.h"
#include "layout/WindowLayout.h"
#include "measure/Falls.h"

#include <QRgb>
#include <QTreeWidget>

#include <optional>
#include <vector>

// Beside the plot, one row per curve with points, in the curve's colour
// and with its mark, so that the rows are the plot's legend too: the name,
// the spacing ΔU of its falls or minima with its uncertainty, and how many
// there are; each row opens to the voltage of each, which its tooltip also
// lists. "noch keine Kennlinie" while no curve has points. It never scrolls
// sideways: the window gives it the room its columns need, or folds it to
// the first column, each row's tooltip then saying the rest. The spacings
// against their order stand at its foot, always in sight.
class OrderPlot;

class SpacingPanel final : public QTreeWidget {
    Q_OBJECT

public:
    explicit SpacingPanel(QWidget* parent = nullptr);

    // The room its columns and the order plot take at its fonts now.
    layout::PanelNeeds Needs() const;
    // Only the first column shows, or all of them.
    void Fold(bool firstColumnOnly);

    // One entry per curve, added once, at the foot. A curve that can be
    // hidden and removed has a box to tick for shown.
    int AddEntry(const QString& curveName, QRgb colour, bool removable = true);
    // The rows of `entries` in this order, in the places their rows hold
    // among the others; each keeps what it shows, opened or not, and a row
    // chosen stays chosen, without telling.
    void Arrange(const std::vector<int>& entries);
    // Whether the entry's box is ticked, without telling.
    void SetShown(int entry, bool shown);
    // The entry chosen, or none (-1), without telling.
    void Select(int entry);
    // The entry's mark and colour.
    void SetColour(int entry, QRgb colour);
    // Shows an entry with the falls of its curve (perhaps none yet), or
    // hides it while the curve has no points.
    void SetFalls(int entry, const std::vector<double>& falls);
    // Shows an entry of a measured curve, named anew, with its minima and
    // their spacing, each to the digits its uncertainty allows; while they
    // are still looked for, says so.
    // A measured curve gives the factor its voltage column was read with:
    // the row then says which gas the spacing fits, or which factor would
    // make it fit one; of a file that says its oven, only a heated gas.
    void SetMinima(int entry, const QString& curveName, const std::optional<std::vector<analysis::Minimum>>& minima,
                   std::optional<double> voltageFactor = std::nullopt, bool heated = false);
    void Hide(int entry);
    // The entry's curve is named anew.
    void SetName(int entry, const QString& curveName);

    // "ΔU = 4,9 V ± 0,1 V" with the locale's decimal separator; empty for
    // fewer than three falls.
    static QString SpacingText(const std::optional<analysis::Spacing>& spacing);
    // "Eₐ = 4,85 ± 0,05 eV, λ/L = 0,010 ± 0,004" where the minima give an
    // excitation energy a tube could show with the gas; empty otherwise.
    static QString ExcitationText(const std::vector<analysis::Minimum>& minima, std::optional<gases::Gas> gas);

signals:
    // What Needs() gives has changed.
    void NeedsChanged();
    // The user ticked an entry's box, or took the tick away.
    void ShownToggled(int entry, bool shown);
    // The user asked to remove an entry's curve: its context menu, the Delete key.
    void RemoveAsked(int entry);
    // The user chose an entry, or none (-1).
    void Chosen(int entry);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // What a row shows: its spacing, how many places, each place's line, and
    // what is said where there is no spacing.
    struct Row {
        QString spacing;
        QString count;
        QString energy; // E_a with its uncertainty, where it holds, or that it does not
        QString share;  // lambda / L likewise
        QString doubt;  // why E_a and lambda / L do not hold
        QString gas;    // which gas a measured curve's spacing fits
        std::vector<analysis::OrderSpacing> orderSpacings;
        std::optional<analysis::ExcitationFit> fit; // where it holds
        QStringList places;
        QString missing;
    };

    // An entry's spacings against their order, where its minima give the line.
    struct Plotted {
        std::vector<analysis::OrderSpacing> spacings;
        analysis::ExcitationFit fit;
        QColor colour;
    };

    void Show(int entry, const QString& curveName, const Row& row);
    void ShowPlaceholderUnlessAnEntryShows();
    // The order plot of `entry`, else of the last shown entry that has one,
    // else none; and the room at the foot for it.
    void ShowPlot(int entry);
    void PlaceFootPlot();
    void TellNeeds();

    // The entry of an item or of the row it opens to; -1 for none.
    int EntryOf(QTreeWidgetItem* item) const;
    QTreeWidgetItem* Item(int entry) const { return items_[static_cast<size_t>(entry)]; }

    QTreeWidgetItem* placeholder_;
    std::vector<QTreeWidgetItem*> items_; // by entry, the placeholder first; rows may stand otherwise
    bool telling_ = true;                 // whether a change of ticks and choice is the user's
    OrderPlot* plot_;
    int plotted_ = -1;                          // the entry the plot shows
    std::vector<std::optional<Plotted>> plots_; // one per entry
    layout::PanelNeeds told_;
};
