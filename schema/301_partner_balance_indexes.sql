-- The balance reports and the customer statement sum one partner's document lines and cash
-- rows up to a day, partner by partner. Indexed by partner and day, each sum reads that
-- partner's rows of the period alone, not every partner's rows of those days.
CREATE INDEX ywdj_orderno_rq ON ywdj (orderno, rq);
CREATE INDEX xjdj_orderno_rq ON xjdj (orderno, rq);
