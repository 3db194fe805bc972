-- Items (materials) and their categories. The item picker lists the items that have a
-- category row, with the category's name.

CREATE TABLE ylfl (
    fldm  VARCHAR(2)  NOT NULL PRIMARY KEY,
    flmc  VARCHAR(15),
    bz    VARCHAR(20)
);

CREATE TABLE ylxx (
    yldm  VARCHAR(10) NOT NULL PRIMARY KEY,
    ylmc  VARCHAR(20),
    fldm  VARCHAR(2),
    jldw  VARCHAR(2),
    bz    VARCHAR(20)
);
