-- The older customer and supplier files, kept apart from the partner table yhda: no
-- document, payment or report names their rows. Only the customer query console reads
-- khxx; the supplier list, its entry dialog and the supplier query console keep gysxx.
--
-- Partner codes in use stay guarded by the triggers of 035_codes_in_use.sql: every column
-- that now holds a partner code (ywdj.orderno, xjdj.orderno, the maker spxx.orderno) is
-- covered there. Neither file below is referred to by another table.

-- Customers of the older file; a customer's salesperson is the staff code ywydm.
CREATE TABLE khxx (
    khdm  VARCHAR(8) NOT NULL PRIMARY KEY,
    khmc  VARCHAR(60),
    sh    VARCHAR(28),
    fzr   VARCHAR(10),
    dz    VARCHAR(60),
    kfyh  VARCHAR(50),
    yhzh  VARCHAR(30),
    lxdh  VARCHAR(20),
    yb    VARCHAR(6),
    dqdh  VARCHAR(3),
    ywydm VARCHAR(3),
    xyje  DECIMAL(15,2)
);

-- Suppliers of the older file. The code is free text of up to 8 characters; the entry
-- dialog refuses one that another row holds once blanks are trimmed. sfsncj is a flag
-- (1 yes, 0 no) that is stored and read by nothing.
CREATE TABLE gysxx (
    gysdm  VARCHAR(8) NOT NULL PRIMARY KEY,
    gysmc  VARCHAR(60),
    sh     VARCHAR(28),
    fzr    VARCHAR(10),
    dz     VARCHAR(60),
    kfyh   VARCHAR(50),
    yhzh   VARCHAR(30),
    yb     VARCHAR(6),
    lxdh   VARCHAR(20),
    cz     VARCHAR(20),
    sfsncj INTEGER DEFAULT 1
);
