-- The explorer's shop: two of everything a list retrieves, dated yesterday and today so that
-- every window's default period finds them.
INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库');
INSERT INTO yhda (orderno, unit, jc, zjm, khxz, deputy, phone, address, khlb) VALUES
    ('K1', '华强电讯', '华强', 'hqdx', '客户', '王五', '13800000000', '深圳华强北', '客户'),
    ('G1', '海天通讯', '海天', 'htxx', '供应商', '李四', '13900000000', '广州天河', '供应商');
INSERT INTO yhzh (zh, zhmc) VALUES ('1-现金', '现金'), ('2-工行', '工行');
INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '销售部', 'a'), ('002', '维修部', 'a');
INSERT INTO ywyxx (ywydm, ywymc, lxdh) VALUES ('01', '张三', '1380001'), ('02', '赵六', '1380002');
INSERT INTO ygxx (xm, xb, bm, zw) VALUES ('张三', '男', '销售部', '店员'), ('赵六', '女', '维修部', '技师');
INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件');
INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '直板'), ('02', '001', '电池');
INSERT INTO jldw (jl, jlmc) VALUES ('01', '台'), ('02', '个');
INSERT INTO cd (cdmc) VALUES ('深圳'), ('东莞');
INSERT INTO dqdm (dqdm, dqmc) VALUES ('001', '华南'), ('002', '华北');
INSERT INTO hydm (hydm, hymc) VALUES ('001', '零售'), ('002', '批发');
INSERT INTO khlb (lbdm, lbmc) VALUES ('001', '客户'), ('002', '供应商');
INSERT INTO skfs (skfs, skmc) VALUES ('01', '现金'), ('02', '转账');
INSERT INTO fykm (kmdm, dm, kmmc) VALUES ('101', '101', '房租'), ('102', '102', '运费');
INSERT INTO spxx (spdm, spmc, xh, gg, dw, orderno, spdl, spxl, yssj1, yssj2, zjm) VALUES
    ('P1', '手机甲', 'A1', '黑', '台', 'G1', '01', '001', 1500, 1400, 'sjj'),
    ('Q2', '电池乙', 'B2', '白', '个', 'G1', '02', '001', 80, 70, 'dcy');
INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 10, 1000), ('02', 'P1', 4, 1000), ('01', 'Q2', 10, 30);
INSERT INTO qckc (spdm, ckdm, sl, cbdj) VALUES ('P1', '01', 2, 1000), ('Q2', '01', 3, 30);
INSERT INTO qcysk (orderno, je, yfje) VALUES ('K1', 100, 0), ('G1', 0, 200);
INSERT INTO qcyhzh (zh, je) VALUES ('1-现金', 500), ('2-工行', 1000);
INSERT INTO ywdj (djhm, lx, rq, orderno, jsr, ckdm, je) VALUES
    ('JH-001', 1, date('now', '-1 day'), 'G1', '管理员', '01', 3000),
    ('JH-002', 1, date('now'), 'G1', '管理员', '01', 160),
    ('XS-001', 2, date('now', '-1 day'), 'K1', '管理员', '01', 1500),
    ('XS-002', 2, date('now'), 'K1', '管理员', '01', 80),
    ('DB-001', 3, date('now'), NULL, '管理员', '01', 0),
    ('PD-001', 5, date('now'), NULL, '管理员', '01', 0),
    ('RK-001', 11, date('now'), 'G1', '管理员', '01', 30),
    ('BJ-001', 20, date('now'), 'K1', '管理员', '01', 1500),
    ('TH-001', 41, date('now'), 'K1', '管理员', '01', 80),
    ('TC-001', 42, date('now'), 'G1', '管理员', '01', 30),
    ('WX-001', 43, date('now'), 'K1', '管理员', '01', 50),
    ('LL-001', 44, date('now'), NULL, '管理员', '01', 0),
    ('HJ-001', 45, date('now'), 'K1', '管理员', '01', 100),
    ('TJ-001', 444, date('now'), 'G1', '管理员', '01', 0);
INSERT INTO ywdjmx (djhm, lx, spdm, sl, dj, zkdj, ysje, yfje, cbdj, ckdm, wb1) VALUES
    ('JH-001', 1, 'P1', 2, 1000, 1000, 0, 2000, 1000, '01', 'SN0001'),
    ('JH-001', 1, 'P1', 1, 1000, 1000, 0, 1000, 1000, '01', 'SN0002'),
    ('JH-002', 1, 'Q2', 2, 80, 80, 0, 160, 30, '01', NULL),
    ('XS-001', 2, 'P1', 1, 1500, 1500, 1500, 0, 1000, '01', 'SN0001'),
    ('XS-001', 2, 'Q2', 1, 80, 80, 80, 0, 30, '01', NULL),
    ('XS-002', 2, 'Q2', 1, 80, 80, 80, 0, 30, '01', NULL),
    ('DB-001', 3, 'Q2', 1, 30, 30, 0, 0, 30, '01', NULL),
    ('PD-001', 5, 'Q2', 1, 30, 30, 0, 0, 30, '01', NULL),
    ('RK-001', 11, 'Q2', 1, 30, 30, 0, 30, 30, '01', NULL),
    ('BJ-001', 20, 'P1', 1, 1500, 1500, 1500, 0, 1000, '01', NULL),
    ('TH-001', 41, 'Q2', 1, 80, 80, 80, 0, 30, '01', NULL),
    ('TC-001', 42, 'Q2', 1, 30, 30, 0, 30, 30, '01', NULL),
    ('WX-001', 43, 'Q2', 1, 50, 50, 50, 0, 30, '01', NULL),
    ('LL-001', 44, 'Q2', 1, 30, 30, 0, 0, 30, '01', NULL),
    ('HJ-001', 46, 'P1', 1, 1500, 1500, 1500, 0, 1000, '01', 'SN0002'),
    ('HJ-001', 45, 'P1', 1, 1400, 1400, 0, 0, 1000, '01', 'SN0001'),
    ('TJ-001', 444, 'Q2', 1, 35, 35, 0, 0, 30, '01', NULL);
INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, jsr, zh, fkje, skje, lx, kmdm, zy) VALUES
    ('FK-001', 'JH-001', date('now', '-1 day'), 'G1', '管理员', '1-现金', 1000, 0, 1, NULL, '货款'),
    ('SK-001', 'XS-001', date('now', '-1 day'), 'K1', '管理员', '1-现金', 0, 1500, 2, NULL, '货款'),
    ('QZ-001', NULL, date('now'), NULL, '管理员', '2-工行', 100, 0, 3, '101', '房租'),
    ('QS-001', NULL, date('now'), NULL, '管理员', '2-工行', 0, 50, 4, '102', '运费');
INSERT INTO ckdb (djhm, spdm, sl, dcck, drck, zy, rq, jsr) VALUES
    ('DB-001', 'Q2', 1, '01', '02', '调拨', date('now'), '管理员');
INSERT INTO kctz (djhm, rq, ckdm, spdm, tzqsl, tzhsl, yssl, jsr) VALUES
    ('PD-001', date('now'), '01', 'Q2', 10, 9, 10, '管理员');
INSERT INTO fwjl (djhm, rq, lb, orderno, dh, lxr, cpdm, fwlr) VALUES
    ('FW-001', date('now'), 1, 'K1', '13800000000', '王五', 'P1', '屏幕不亮'),
    ('FW-002', date('now'), 2, 'K1', '13800000000', '王五', 'Q2', '电池鼓包');
INSERT INTO htb (htno, rq, dzf, dwname, ywydm, htje, yfk) VALUES
    ('HT-001', date('now'), '华强电讯', '华强电讯', '01', 3000, 1000),
    ('HT-002', date('now'), '海天通讯', '海天通讯', '02', 1600, 0);
INSERT INTO htsp (htno, spdm, dw, sl, dj, zje) VALUES ('HT-001', 'P1', '台', 2, 1500, 3000), ('HT-002', 'Q2', '个', 20, 80, 1600);
INSERT INTO ylfl (fldm, flmc) VALUES ('01', '原料'), ('02', '辅料');
INSERT INTO ylxx (yldm, ylmc, fldm, jldw) VALUES ('Y1', '熟料', '01', '01'), ('Y2', '石膏', '02', '01');
INSERT INTO gysxx (gysdm, gysmc, lxdh) VALUES ('S1', '一号矿', '1390001'), ('S2', '二号矿', '1390002');
INSERT INTO khxx (khdm, khmc, lxdh) VALUES ('C1', '一号工地', '1370001'), ('C2', '二号工地', '1370002');
INSERT INTO fgsxx (gsdm, gsmc) VALUES ('a', '本部'), ('b', '分部');
