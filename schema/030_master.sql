-- Master data: partners, products and their origins and categories, the small code
-- tables, staff, the own company, warehouses, accounts and expense subjects.
-- Texts are declared with their width in GBK bytes; SQLite does not enforce widths.
-- Which deletes and recodes the database refuses is in 035_codes_in_use.sql.

-- Partners, customers and suppliers alike, and the makers of products. Two rows are
-- reserved: 'zzsys' (the system partner, the default maker, and the holder of the schema
-- version in bz) and '零售' (the walk-in customer).
CREATE TABLE yhda (
    orderno  VARCHAR(30) NOT NULL PRIMARY KEY,
    unit     VARCHAR(42),
    jc       VARCHAR(30),
    zjm      VARCHAR(30),
    khxz     VARCHAR(10),
    dqdm     VARCHAR(3),
    hydm     VARCHAR(3),
    lbdm     VARCHAR(3),
    deputy   VARCHAR(20),
    lxr2     VARCHAR(20),
    lxr3     VARCHAR(20),
    tax      VARCHAR(22),
    address  VARCHAR(100),
    bank     VARCHAR(30),
    account  VARCHAR(28),
    cable    VARCHAR(6),
    phone    VARCHAR(20),
    cwdh     VARCHAR(20),
    frdb     VARCHAR(20),
    postcode VARCHAR(6),
    zd       VARCHAR(20),
    yddh     VARCHAR(20) NULL,
    chuanh   VARCHAR(15),
    chuanz   VARCHAR(20) NULL,
    fhdz     VARCHAR(30),
    hkdz     VARCHAR(50),
    khlb     VARCHAR(10),
    xm       VARCHAR(3),
    bz       VARCHAR(100),
    xyed     DECIMAL(15,2),
    xysj     INTEGER,
    xfl      DECIMAL(15,2),
    ckh      VARCHAR(1),
    sfwg     VARCHAR(1)
);

CREATE INDEX yhda_unit ON yhda (unit);
CREATE INDEX yhda_xm ON yhda (xm);

-- Products. The code is usually maker + major category + minor category + own code, but
-- only its uniqueness is a rule. The unit and the origin are stored by their names.
CREATE TABLE spxx (
    spdm    VARCHAR(30) NOT NULL PRIMARY KEY,
    spmc    VARCHAR(50),
    xh      VARCHAR(30),
    gg      VARCHAR(30),
    dw      VARCHAR(8),
    cd      VARCHAR(50),
    kcsx    DECIMAL(15,2) DEFAULT 0,
    kcxx    DECIMAL(15,2) DEFAULT 0,
    yssj1   DECIMAL(15,2) DEFAULT 0,
    yssj2   DECIMAL(15,2) DEFAULT 0,
    ghxx    VARCHAR(100),
    bz      VARCHAR(254),
    zbm     VARCHAR(5),
    orderno VARCHAR(30),
    spdl    VARCHAR(2),
    spxl    VARCHAR(3),
    zjm     VARCHAR(30)
);

CREATE INDEX spxx_orderno ON spxx (orderno);
CREATE INDEX spxx_spdl ON spxx (spdl, spxl);
-- The own-code proposal reads the greatest zbm of a minor-category code.
CREATE INDEX spxx_spxl ON spxx (spxl, zbm);

-- Places of origin; products keep the name, so nothing refers to a row by key.
CREATE TABLE cd (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    cdmc VARCHAR(50),
    bz   VARCHAR(100)
);

-- Major product categories, codes "01" to "99".
CREATE TABLE spdl (
    lbdm VARCHAR(2) NOT NULL PRIMARY KEY,
    lbmc VARCHAR(30),
    bz   VARCHAR(50)
);

-- Minor categories within a major one: products name one by the pair (spdl, lbdm), which
-- nothing keeps unique, so the key is id alone.
CREATE TABLE spxl (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    spdl VARCHAR(2),
    lbdm VARCHAR(3),
    lbmc VARCHAR(30),
    bz   VARCHAR(50)
);

CREATE INDEX spxl_spdl ON spxl (spdl, lbdm);

-- Units of measure; products store the name jlmc.
CREATE TABLE jldw (
    jl   VARCHAR(2) NOT NULL PRIMARY KEY,
    jlmc VARCHAR(10)
);

-- Payment methods; cash rows store the name skmc.
CREATE TABLE skfs (
    skfs VARCHAR(2) NOT NULL PRIMARY KEY,
    skmc VARCHAR(10)
);

-- Regions, partner categories and industries: partners hold their codes. A new partner
-- starts with "001" in each, whether or not such a row exists, so no foreign key.
CREATE TABLE dqdm (
    dqdm VARCHAR(3) NOT NULL PRIMARY KEY,
    dqmc VARCHAR(30),
    bz   VARCHAR(100)
);

CREATE TABLE khlb (
    lbdm VARCHAR(3) NOT NULL PRIMARY KEY,
    lbmc VARCHAR(30),
    bz   VARCHAR(100)
);

CREATE TABLE hydm (
    hydm VARCHAR(3) NOT NULL PRIMARY KEY,
    hymc VARCHAR(30),
    bz   VARCHAR(100)
);

-- Staff: documents name their handler by ywymc, partners their salesperson by ywydm.
CREATE TABLE ywyxx (
    ywydm VARCHAR(3) NOT NULL PRIMARY KEY,
    ywymc VARCHAR(10),
    zb    VARCHAR(10),
    lxdh  VARCHAR(20),
    bz    VARCHAR(100),
    gsdm  VARCHAR(1)
);

-- The own company, one row. The log-in loads it into the company globals; the company
-- window updates it in place and never inserts, so a new database ships the row.
CREATE TABLE dwxx (
    dwmc   VARCHAR(50) NOT NULL DEFAULT '',
    dwdz   VARCHAR(60),
    dwsh   VARCHAR(28),
    dwyb   VARCHAR(6),
    lxdh   VARCHAR(50),
    khyh   VARCHAR(50),
    yhzh   VARCHAR(30),
    gsdw   VARCHAR(50),
    fzr    VARCHAR(10),
    cz     VARCHAR(20),
    lxr    VARCHAR(10),
    dzxx   VARCHAR(40),
    gsdm   VARCHAR(1) NOT NULL DEFAULT '',
    sfzdjs INTEGER DEFAULT 0,
    qzd    DECIMAL(15,2) DEFAULT 0,
    yw1    VARCHAR(150) NULL,
    yw2    VARCHAR(150) NULL,
    yw3    VARCHAR(150) NULL,
    PRIMARY KEY (dwmc, gsdm)
);

-- Warehouses; "01" is the main warehouse that new document lines start with.
CREATE TABLE ckxx (
    ckdm VARCHAR(2) NOT NULL PRIMARY KEY,
    ckmc VARCHAR(50),
    bz   VARCHAR(50),
    gsdm VARCHAR(1)
);

-- Bank and cash accounts; the cash journal names one by zh.
CREATE TABLE yhzh (
    zh   VARCHAR(30) NOT NULL PRIMARY KEY,
    zhmc VARCHAR(30),
    bz   VARCHAR(50)
);

-- Short code lists told apart by flag: 50 the expense-subject categories; 4, 9, 10 and 12
-- the lists of the personnel records.
CREATE TABLE fzxx (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    dm   VARCHAR(3),
    name VARCHAR(20),
    flag INTEGER
);

CREATE INDEX fzxx_flag ON fzxx (flag, dm);

-- Expense and income subjects: category code (an fzxx.dm of flag 50) + sequence number.
-- Cash rows keep the subject's name, not its code.
CREATE TABLE fykm (
    kmdm VARCHAR(15) NOT NULL PRIMARY KEY,
    dm   VARCHAR(3),
    kmmc VARCHAR(35),
    bz   VARCHAR(50)
);

CREATE INDEX fykm_dm ON fykm (dm);
