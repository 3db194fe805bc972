-- The bill of parts of a product: how much of each part (pjdm, a product code) one unit of
-- the product (spdm) consumes. One row per product and part.
CREATE TABLE pjb (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    spdm VARCHAR(30) NOT NULL,
    pjdm VARCHAR(30),
    yl   DECIMAL(15,4) NOT NULL DEFAULT 0,
    UNIQUE (spdm, pjdm)
);

-- The parts a material issue (djhm) consumed: one row per part (spdm), the quantity sl, the
-- warehouse ckdm, the issued product wb1 that consumed it and the kind lx (200).
CREATE TABLE ywdjmx_wlxh (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    djhm VARCHAR(30) NOT NULL,
    spdm VARCHAR(30),
    sl   DECIMAL(15,3),
    ckdm VARCHAR(2),
    wb1  VARCHAR(50),
    lx   INTEGER NOT NULL DEFAULT 200
);
CREATE INDEX ywdjmx_wlxh_djhm ON ywdjmx_wlxh (djhm);
