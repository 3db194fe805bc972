#include "w_test.h"

#include "common/windows/centre_on_screen.h"

namespace chrome {

w_test::w_test() : rt::Window(rt::WindowKind::Main)
{
    setTitle(QStringLiteral("asdf"));
    setSize(3959, 2200);
}

long w_test::open()
{
    // A sheet stays where its frame puts it.
    if (!isSheet())
        common::centreOnScreen(*this);
    return 0;
}

} // namespace chrome
