#pragma once

namespace pickers {

// A document window whose line lists a product picker writes into. The picker tells it after
// every write, so that the document counts its lines as changed: they are saved, and a close
// asks first.
class ProductLineHost {
public:
    virtual ~ProductLineHost() = default;
    virtual void markLinesChanged() = 0;
};

} // namespace pickers
