#pragma once



namespace rt {
class Window;
}

namespace documents {

// What the cash part of a document needs of its window.
class CashPartHost {
public:
    virtual ~CashPartHost() = default;
    // if_xjchanged := true: the cash part is to be written at the next save.
    virtual void markCashPartChanged() = 0;
};

// The cash part `dw_3` of a document window (the receipt of a sale, the payment of a
// purchase): any accepted edit of it (account, amount, notes) marks it changed; clicks,
// buttons and refused values have nothing of their own. Binds itself to the window's
// dw_3 on construction; the window owns it.
class CashPart {
public:
    CashPart(rt::Window& window, CashPartHost& host);

    // dw_3 itemchanged: accepts the value.
    long itemchanged();

private:
    CashPartHost& m_host;
};

} // namespace documents
