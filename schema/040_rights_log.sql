-- Operators, their menu rights and the operation log.

-- One row per operator. password holds a salted one-way hash with its salt and
-- parameters ("$y$..."); a row written by an earlier version may still hold its password
-- in clear text (at most 10 characters), and an empty value is the empty password. The
-- log-in replaces a clear-text password by its hash once it has verified.
-- qxsz "1" may modify and delete, anything else may not.
CREATE TABLE password (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    xm       VARCHAR(8),
    mc       VARCHAR(10),
    password VARCHAR(255),
    qxsz     VARCHAR(8) DEFAULT '0'
);

-- One row per right: dm is the operator's xm, cdqx the name (not the caption) of a main
-- menu item.
CREATE TABLE qxb (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    dm   VARCHAR(8),
    cdqx VARCHAR(20)
);

CREATE INDEX qxb_dm ON qxb (dm, cdqx);

-- Written only by the procedure p_log, which stamps LOGINDATE itself; cleared all at once
-- by the log window. The log window lists it newest first.
CREATE TABLE LOG (
    LOGINID   VARCHAR(30),
    LOGINDATE DATETIME,
    JOB       VARCHAR(100)
);

CREATE INDEX LOG_LOGINDATE ON LOG (LOGINDATE);
