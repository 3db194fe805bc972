#pragma once

#include "cell_editor_factory.h"
#include "drop_down_children.h"
#include "kept_widget.h"
#include "view_layout.h"

#include "list/def/list_definition.h"

#include <memory>
#include <vector>

namespace rt::list {

class BandStrip;
class HeadingPictures;
class ListInstance;

// The heading pictures of a layout kept for later, hidden over the grid's headings.
using KeptPictures = KeptWidget<HeadingPictures>;

// The strips a grid made for a layout kept for later, out of the grid: the title above its
// headings and the summary under its rows.
struct KeptStrips {
    KeptWidget<BandStrip> title;
    KeptWidget<BandStrip> summary;
};

// What a list control read for a grid layout it showed: the layout, the drop-down children and
// the editor factory over them, the pictures over its headings and the grid's title and summary
// strips, for the definition they were read from.
struct ReadLayout {
    std::shared_ptr<const ListDefinition> definition;
    std::unique_ptr<ViewLayout> layout;
    std::unique_ptr<DropDownChildren> children;
    std::unique_ptr<CellEditorFactory> factory;
    KeptPictures pictures;
    KeptStrips strips;      // before the layout they show goes
};

// The layouts a list control read for the definitions it left, each as the definition's own
// properties lay it out (no Modify), so that a switch back to one shows it without reading it
// again: a window switching its lines between two layouts reads each once.
class KeptLayouts {
public:
    // Keeps `left`, in place of what was kept for its definition before.
    void keep(ReadLayout left);
    // What was kept for `next`, as the list instance `parent` holds it now (its store on
    // `next`, its properties as `next` defines them); empty when nothing kept stands for it.
    ReadLayout take(const std::shared_ptr<const ListDefinition>& next, ListInstance& parent);
    // Lets go of what was kept for definitions whose drop-down columns `next` does not share:
    // the parent lets go of their child lists as it takes `next`.
    void keepOnlyLike(const ListDefinition& next);
    void clear();

    // True when `a` and `b` show the same drop-down child lists in the same columns.
    static bool sameDropDowns(const ListDefinition& a, const ListDefinition& b);

private:
    std::vector<ReadLayout> m_kept;
};

} // namespace rt::list
