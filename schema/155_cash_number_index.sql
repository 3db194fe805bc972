-- Cash numbers (SK…, JFK…, THXSK…) are looked up by their day's stem at every save that
-- writes a cash row: an index on the number keeps that a range read however long the
-- cash journal grows.
CREATE INDEX xjdj_xjdjhm ON xjdj (xjdjhm);
