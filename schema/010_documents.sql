-- Business documents of every kind: header, lines and the cash journal.
-- Decimals are declared with their scale (the program reads it to return exact values);
-- dates and date-times are stored as text 'yyyy-mm-dd hh:mm:ss', dates at midnight.

CREATE TABLE ywdj (
    djhm    VARCHAR(30) NOT NULL PRIMARY KEY,
    rq      DATETIME,
    orderno VARCHAR(30),
    jsr     VARCHAR(10),
    ckdm    VARCHAR(2),
    bz      VARCHAR(254),
    zy      VARCHAR(254),
    lx      INTEGER,
    qk      VARCHAR(20),
    qx      DATETIME,
    kpqk    VARCHAR(20),
    ph      VARCHAR(30),
    je      DECIMAL(15,2),
    yk      DECIMAL(15,2),
    wb1     VARCHAR(50),
    wb2     VARCHAR(50),
    wb3     VARCHAR(50),
    wb4     VARCHAR(50),
    wb5     VARCHAR(50),
    wb6     VARCHAR(50),
    wb7     VARCHAR(50),
    wb8     VARCHAR(50),
    wb9     VARCHAR(50),
    wb10    VARCHAR(50),
    je1     DECIMAL(15,2),
    je2     DECIMAL(15,2),
    je3     DECIMAL(15,2),
    je4     DECIMAL(15,2),
    tcbz    INTEGER,
    dhrq    DATETIME
);

-- Document numbers are counted per date.
CREATE INDEX ywdj_rq ON ywdj (rq);

-- Lines carry their document number but no foreign key: deleting a header leaves its lines
-- (and so the stock they moved) in place.
CREATE TABLE ywdjmx (
    id    INTEGER PRIMARY KEY AUTOINCREMENT,
    djhm  VARCHAR(30),
    spdm  VARCHAR(30),
    sl    DECIMAL(15,3),
    dj    DECIMAL(15,2),
    zk    DECIMAL(15,2),
    zkdj  DECIMAL(15,2),
    qtje  DECIMAL(15,2),
    ysje  DECIMAL(15,2),
    yfje  DECIMAL(15,2),
    bz    VARCHAR(100),
    cbdj  DECIMAL(15,2),
    lx    INTEGER,
    ckdm  VARCHAR(2),
    wb1   VARCHAR(50),
    wb2   VARCHAR(50),
    wb3   VARCHAR(50),
    je1   DECIMAL(15,2),
    je2   DECIMAL(15,2)
);

CREATE INDEX ywdjmx_djhm ON ywdjmx (djhm);
-- Handset serial numbers are looked up on every line entry.
CREATE INDEX ywdjmx_wb1 ON ywdjmx (wb1);
CREATE INDEX ywdjmx_spdm ON ywdjmx (spdm, ckdm);

CREATE TABLE xjdj (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    xjdjhm  VARCHAR(30),
    djhm    VARCHAR(30),
    rq      DATE,
    orderno VARCHAR(30),
    jsr     VARCHAR(10),
    zh      VARCHAR(30),
    fkje    DECIMAL(15,2),
    skje    DECIMAL(15,2),
    bz      VARCHAR(254),
    lx      INTEGER,
    kmdm    VARCHAR(15),
    zy      VARCHAR(254),
    wb1     VARCHAR(50),
    wb2     VARCHAR(50),
    wb9     VARCHAR(50)
);

CREATE INDEX xjdj_djhm ON xjdj (djhm);
CREATE INDEX xjdj_rq ON xjdj (rq);
