-- Cement bills of lading: what a maker has issued to the plant on paper, before the cement
-- arrives. The deliveries into the plant are the provisional receipts of the same cement and
-- maker (zgd, zgdmx).
CREATE TABLE sntd (
    tdh   VARCHAR(20) NOT NULL PRIMARY KEY,
    rq    DATETIME,
    gsdm  CHAR(1),
    gysdm VARCHAR(8),
    yldm  VARCHAR(10),
    sl    DECIMAL(18, 3)
);

CREATE INDEX sntd_yldm ON sntd (yldm, gysdm);

-- The work table of the cement bill-of-lading balance: one run's rows per cement and maker.
CREATE TABLE t_sntdyb (
    ylmc  VARCHAR(20),
    gysmc VARCHAR(60),
    syjc  DECIMAL(18, 3),
    bysr  DECIMAL(18, 3),
    sjjc  DECIMAL(18, 3)
);
