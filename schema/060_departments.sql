-- Departments, kept in the department window's grid. Codes the window proposes are three
-- digits with leading zeros (001, 002, ...); a code is required and unique, so a save that
-- repeats one or leaves one empty is refused and reported. The other stock-in and
-- material-issue documents store the department's name, not its code.
CREATE TABLE bmxx (
    bmdm CHAR(3) NOT NULL PRIMARY KEY,
    bmmc VARCHAR(20),
    gsdm CHAR(1)
);
