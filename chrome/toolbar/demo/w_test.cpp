#include "w_test.h"

#include "centre_on_screen.h"

namespace chrome {

w_test::w_test() : rt::Window(rt::WindowKind::Main)
{
    setTitle(QStringLiteral("asdf"));
    setSize(3959, 2200);
}

long w_test::open()
{
    centreOnScreen(*this);
    return 0;
}

} // namespace chrome
