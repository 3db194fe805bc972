#pragma once

#include "masterdata/codes/code_list_page.h"

namespace masterdata {

// The major categories' page "商品大类": numbered two digits like the other code lists; a
// category that products or minor categories use is refused before it is deleted. On the
// product category windows a deletion is written at once. A row is saved with or without a
// name.
class MajorCategoryPage : public CodeListPage {
    Q_OBJECT

public:
    MajorCategoryPage(rt::Window& window, QWidget* page, bool savesOnDelete);

protected:
    void remove() override;

private:
    bool m_savesOnDelete;
};

// The minor categories' page "商品小类": a row's code follows from its major category as
// soon as that is chosen (three digits within the major category); add writes what is
// pending first; a minor category that products name is refused before it is deleted, and a
// deletion is written at once; a successful save reads the rows again.
class MinorCategoryPage : public CodeListPage {
    Q_OBJECT

public:
    MinorCategoryPage(rt::Window& window, QWidget* page);

    bool save(bool reportSuccess) override;

protected:
    void add() override;
    void remove() override;

private:
    long itemchanged();
};

} // namespace masterdata
