-- Ozar register on SQLite.
--
-- A plain SQLite database: no table, index or trigger needs a function or collation of the
-- program's own, so that the sqlite3 shell checks, vacuums, dumps and restores it. Values the
-- program derives (HESLA.MenoFold) are written by the program with their row.
--
-- AUTOINCREMENT keeps ids from ever being reused, also after the last row is deleted.
-- Every text column refuses a value longer than its width instead of keeping it; dates are
-- ISO text 'yyyy-MM-dd', times 'HH:mm:ss', Yes/No 0 or 1 (the declared types DATE, TIME and
-- BOOLEAN tell the layer how to read them back). A time written as 'HH:MM' is taken and stored
-- as 'HH:MM:SS' by the triggers under PREV, as PostgreSQL's time column does.

-- Pages of 16 KB: the lists and searches read many rows of wide tables (an establishment's
-- activities), which larger pages give in fewer reads. Only an empty database takes it, so it
-- comes before the first table.
PRAGMA page_size = 16384;

CREATE TABLE PODN (
    IDPODN     INTEGER PRIMARY KEY AUTOINCREMENT,
    ICO        TEXT CHECK (length(ICO) <= 8),
    FIRMA      TEXT CHECK (length(FIRMA) <= 144),
    FOBEC      TEXT CHECK (length(FOBEC) <= 30),
    FULICA     TEXT CHECK (length(FULICA) <= 25),
    PSC        TEXT CHECK (length(PSC) <= 5),
    TELEFON    TEXT CHECK (length(TELEFON) <= 45),
    TITUL      TEXT CHECK (length(TITUL) <= 10),
    MENO       TEXT CHECK (length(MENO) <= 36),
    PRIEZ      TEXT CHECK (length(PRIEZ) <= 36),
    OBEC       TEXT CHECK (length(OBEC) <= 30),
    ULICA      TEXT CHECK (length(ULICA) <= 25),
    POZN       TEXT CHECK (length(POZN) <= 255),
    VLASTNY    BOOLEAN DEFAULT 0 CHECK (VLASTNY IN (0, 1)),
    STAV       TEXT CHECK (length(STAV) <= 1)
);

CREATE TABLE PREV (
    IDPREV     INTEGER PRIMARY KEY AUTOINCREMENT,
    IDPODN     INTEGER CHECK (typeof(IDPODN) IN ('integer', 'null')),
    KOD_PREV   TEXT CHECK (length(KOD_PREV) <= 7),
    OBEC       TEXT CHECK (length(OBEC) <= 30),
    ULICA      TEXT CHECK (length(ULICA) <= 25),
    PSC        TEXT CHECK (length(PSC) <= 5),
    NAZOV      TEXT CHECK (length(NAZOV) <= 50),
    LIST_VLAST TEXT CHECK (length(LIST_VLAST) <= 40),
    ZL         TEXT CHECK (length(ZL) <= 40),
    KL         TEXT CHECK (length(KL) <= 40),
    ZDR_UST    TEXT CHECK (length(ZDR_UST) <= 40),
    MF         TEXT CHECK (length(MF) <= 40),
    PREDMET    TEXT,
    OD1        TIME CHECK (OD1 IS NULL OR (OD1 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(OD1, 1, 2) < '24' AND time(OD1) IS NOT NULL)),
    DO1        TIME CHECK (DO1 IS NULL OR (DO1 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(DO1, 1, 2) < '24' AND time(DO1) IS NOT NULL)),
    OD2        TIME CHECK (OD2 IS NULL OR (OD2 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(OD2, 1, 2) < '24' AND time(OD2) IS NOT NULL)),
    DO2        TIME CHECK (DO2 IS NULL OR (DO2 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(DO2, 1, 2) < '24' AND time(DO2) IS NOT NULL)),
    OD3        TIME CHECK (OD3 IS NULL OR (OD3 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(OD3, 1, 2) < '24' AND time(OD3) IS NOT NULL)),
    DO3        TIME CHECK (DO3 IS NULL OR (DO3 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(DO3, 1, 2) < '24' AND time(DO3) IS NOT NULL)),
    OD4        TIME CHECK (OD4 IS NULL OR (OD4 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(OD4, 1, 2) < '24' AND time(OD4) IS NOT NULL)),
    DO4        TIME CHECK (DO4 IS NULL OR (DO4 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(DO4, 1, 2) < '24' AND time(DO4) IS NOT NULL)),
    OD5        TIME CHECK (OD5 IS NULL OR (OD5 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(OD5, 1, 2) < '24' AND time(OD5) IS NOT NULL)),
    DO5        TIME CHECK (DO5 IS NULL OR (DO5 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(DO5, 1, 2) < '24' AND time(DO5) IS NOT NULL)),
    OD6        TIME CHECK (OD6 IS NULL OR (OD6 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(OD6, 1, 2) < '24' AND time(OD6) IS NOT NULL)),
    DO6        TIME CHECK (DO6 IS NULL OR (DO6 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(DO6, 1, 2) < '24' AND time(DO6) IS NOT NULL)),
    OD7        TIME CHECK (OD7 IS NULL OR (OD7 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(OD7, 1, 2) < '24' AND time(OD7) IS NOT NULL)),
    DO7        TIME CHECK (DO7 IS NULL OR (DO7 GLOB '[0-2][0-9]:[0-5][0-9]*' AND substr(DO7, 1, 2) < '24' AND time(DO7) IS NOT NULL)),
    POZNCAS    TEXT CHECK (length(POZNCAS) <= 100),
    TELEFON    TEXT CHECK (length(TELEFON) <= 45),
    POZNAMKA   TEXT CHECK (length(POZNAMKA) <= 255),
    VLASTNIK   TEXT CHECK (length(VLASTNIK) <= 85),
    VLOBEC     TEXT CHECK (length(VLOBEC) <= 30),
    VLULICA    TEXT CHECK (length(VLULICA) <= 25),
    VLPSC      TEXT CHECK (length(VLPSC) <= 5),
    VLASTNY    BOOLEAN DEFAULT 0 CHECK (VLASTNY IN (0, 1)),
    STAV       TEXT CHECK (length(STAV) <= 1),
    OPERATOR   TEXT CHECK (length(OPERATOR) <= 30),
    DAT_ZMENY  DATE CHECK (date(DAT_ZMENY) IS DAT_ZMENY)
);

-- Opening hours are kept as 'HH:MM:SS' whatever form they were written in.
CREATE TRIGGER PREV_CASY_VLOZENE AFTER INSERT ON PREV
    WHEN NEW.OD1 IS NOT time(NEW.OD1) OR NEW.DO1 IS NOT time(NEW.DO1) OR
      NEW.OD2 IS NOT time(NEW.OD2) OR NEW.DO2 IS NOT time(NEW.DO2) OR
      NEW.OD3 IS NOT time(NEW.OD3) OR NEW.DO3 IS NOT time(NEW.DO3) OR
      NEW.OD4 IS NOT time(NEW.OD4) OR NEW.DO4 IS NOT time(NEW.DO4) OR
      NEW.OD5 IS NOT time(NEW.OD5) OR NEW.DO5 IS NOT time(NEW.DO5) OR
      NEW.OD6 IS NOT time(NEW.OD6) OR NEW.DO6 IS NOT time(NEW.DO6) OR
      NEW.OD7 IS NOT time(NEW.OD7) OR NEW.DO7 IS NOT time(NEW.DO7)
BEGIN
    UPDATE PREV SET
        OD1 = time(OD1),
        DO1 = time(DO1),
        OD2 = time(OD2),
        DO2 = time(DO2),
        OD3 = time(OD3),
        DO3 = time(DO3),
        OD4 = time(OD4),
        DO4 = time(DO4),
        OD5 = time(OD5),
        DO5 = time(DO5),
        OD6 = time(OD6),
        DO6 = time(DO6),
        OD7 = time(OD7),
        DO7 = time(DO7)
    WHERE IDPREV = NEW.IDPREV;
END;

CREATE TRIGGER PREV_CASY_ZMENENE AFTER UPDATE OF
    OD1, DO1, OD2, DO2, OD3, DO3, OD4, DO4, OD5, DO5, OD6, DO6, OD7, DO7 ON PREV
    WHEN NEW.OD1 IS NOT time(NEW.OD1) OR NEW.DO1 IS NOT time(NEW.DO1) OR
      NEW.OD2 IS NOT time(NEW.OD2) OR NEW.DO2 IS NOT time(NEW.DO2) OR
      NEW.OD3 IS NOT time(NEW.OD3) OR NEW.DO3 IS NOT time(NEW.DO3) OR
      NEW.OD4 IS NOT time(NEW.OD4) OR NEW.DO4 IS NOT time(NEW.DO4) OR
      NEW.OD5 IS NOT time(NEW.OD5) OR NEW.DO5 IS NOT time(NEW.DO5) OR
      NEW.OD6 IS NOT time(NEW.OD6) OR NEW.DO6 IS NOT time(NEW.DO6) OR
      NEW.OD7 IS NOT time(NEW.OD7) OR NEW.DO7 IS NOT time(NEW.DO7)
BEGIN
    UPDATE PREV SET
        OD1 = time(OD1),
        DO1 = time(DO1),
        OD2 = time(OD2),
        DO2 = time(DO2),
        OD3 = time(OD3),
        DO3 = time(DO3),
        OD4 = time(OD4),
        DO4 = time(DO4),
        OD5 = time(OD5),
        DO5 = time(DO5),
        OD6 = time(OD6),
        DO6 = time(DO6),
        OD7 = time(OD7),
        DO7 = time(DO7)
    WHERE IDPREV = NEW.IDPREV;
END;

CREATE TABLE ROZH (
    IDROZH     INTEGER PRIMARY KEY AUTOINCREMENT,
    IDPREV     INTEGER CHECK (typeof(IDPREV) IN ('integer', 'null')),
    DRUH_ROZH  TEXT CHECK (length(DRUH_ROZH) <= 2),
    REG_CISLO  TEXT CHECK (length(REG_CISLO) <= 10),
    REG_ROK    TEXT CHECK (length(REG_ROK) <= 4),
    DAT_ZIAD   DATE CHECK (date(DAT_ZIAD) IS DAT_ZIAD),
    DAT_ROZH   DATE CHECK (date(DAT_ROZH) IS DAT_ROZH),
    DAT_PLATN  DATE CHECK (date(DAT_PLATN) IS DAT_PLATN),
    PRERUSENIE TEXT CHECK (length(PRERUSENIE) <= 255),
    OPERATOR   TEXT CHECK (length(OPERATOR) <= 30),
    DAT_ZMENY  DATE CHECK (date(DAT_ZMENY) IS DAT_ZMENY),
    POPLSPR    REAL CHECK (typeof(POPLSPR) IN ('real', 'integer', 'null')),
    POPLMST    REAL CHECK (typeof(POPLMST) IN ('real', 'integer', 'null')),
    DAT_ZAPSPR DATE CHECK (date(DAT_ZAPSPR) IS DAT_ZAPSPR),
    DAT_ZAPMST DATE CHECK (date(DAT_ZAPMST) IS DAT_ZAPMST),
    DOVOD      TEXT
);

CREATE TABLE CISELNIK (
    KOD        TEXT CHECK (length(KOD) <= 2),
    TEXT       TEXT CHECK (length(TEXT) <= 40),
    SABLONA    TEXT CHECK (length(SABLONA) <= 255)
);

-- Heslo holds a password hash string, Prava the scrambled right (name of 15 + 1 letter).
-- MenoFold is the name's case fold, written by the program with the name: names are unique
-- and found without regard to case through it.
CREATE TABLE HESLA (
    Meno       TEXT CHECK (length(Meno) <= 15),
    Heslo      TEXT CHECK (length(Heslo) <= 128),
    Prava      TEXT CHECK (length(Prava) <= 16),
    celemeno   TEXT CHECK (length(celemeno) <= 30),
    MenoFold   TEXT
);

CREATE TABLE SEMAFR (
    XTAB       TEXT CHECK (length(XTAB) <= 10),
    XID        INTEGER CHECK (typeof(XID) IN ('integer', 'null'))
);

CREATE TABLE SEMAFT (
    XTAB       TEXT CHECK (length(XTAB) <= 10),
    XLOCK      BOOLEAN DEFAULT 0 CHECK (XLOCK IN (0, 1))
);

CREATE TABLE TLAC (
    IDTZ          INTEGER PRIMARY KEY AUTOINCREMENT,
    Nazov         TEXT CHECK (length(Nazov) <= 255),
    Popis         TEXT CHECK (length(Popis) <= 255),
    Zahlavie      TEXT CHECK (length(Zahlavie) <= 255),
    PodZahlavie   TEXT CHECK (length(PodZahlavie) <= 255),
    Zaklad        TEXT,
    Tabulka       TEXT,
    Kriterium     TEXT,
    Triedenie     TEXT,
    Rozmiestnenie TEXT,
    Parametre     TEXT CHECK (length(Parametre) <= 255),
    Uprava        BOOLEAN DEFAULT 0 CHECK (Uprava IN (0, 1))
);

-- Atomic lock takes and name checks rely on these: a second equal row is refused.
CREATE UNIQUE INDEX SEMAFR_XTAB_XID ON SEMAFR (XTAB, XID);
CREATE UNIQUE INDEX SEMAFT_XTAB ON SEMAFT (XTAB);
CREATE UNIQUE INDEX CISELNIK_KOD ON CISELNIK (KOD);
CREATE UNIQUE INDEX HESLA_MENO ON HESLA (MenoFold);

CREATE INDEX PREV_IDPODN ON PREV (IDPODN);
-- Covers the register's filter on an establishment's street without reading the rows.
CREATE INDEX PREV_IDPODN_ULICA ON PREV (IDPODN, ULICA);
CREATE INDEX PREV_KOD_PREV ON PREV (KOD_PREV);
CREATE INDEX ROZH_IDPREV ON ROZH (IDPREV);
CREATE INDEX ROZH_DRUH_ROZH ON ROZH (DRUH_ROZH);
CREATE INDEX PODN_ICO ON PODN (ICO);

-- Derived values, written by the program with their rows: the Slovak sort key of the business
-- name and of the establishment's street (binary order is Slovak order, empty values first),
-- and the searched texts folded in case and accents (rowid = the row's id), a table per column
-- under an FTS5 trigram index, which narrow a search before JETLIKE decides.
CREATE TABLE PODN_PORADIE (IDPODN INTEGER PRIMARY KEY, FIRMA BLOB NOT NULL);
CREATE INDEX PODN_PORADIE_FIRMA ON PODN_PORADIE (FIRMA);
CREATE TABLE PREV_PORADIE (IDPREV INTEGER PRIMARY KEY, ULICA BLOB NOT NULL);
CREATE INDEX PREV_PORADIE_ULICA ON PREV_PORADIE (ULICA);
CREATE VIRTUAL TABLE PODN_HLADAJ_FIRMA USING fts5(FIRMA, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PODN_HLADAJ_FULICA USING fts5(FULICA, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PODN_HLADAJ_FOBEC USING fts5(FOBEC, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PODN_HLADAJ_MENO USING fts5(MENO, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PODN_HLADAJ_POZN USING fts5(POZN, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PODN_HLADAJ_PRIEZ USING fts5(PRIEZ, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PODN_HLADAJ_ULICA USING fts5(ULICA, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PODN_HLADAJ_OBEC USING fts5(OBEC, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PREV_HLADAJ_NAZOV USING fts5(NAZOV, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PREV_HLADAJ_ULICA USING fts5(ULICA, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PREV_HLADAJ_OBEC USING fts5(OBEC, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PREV_HLADAJ_POZNAMKA USING fts5(POZNAMKA, tokenize='trigram', detail=none);
CREATE VIRTUAL TABLE PREV_HLADAJ_PREDMET USING fts5(PREDMET, tokenize='trigram', detail=none);

-- The ids whose derived rows may be stale, written by the tables' own triggers whoever writes a
-- row (Ozar, the sqlite3 shell, a restore): Ozar brings them up to date, and a search takes them
-- as candidates meanwhile. A new row gets its raw text as a provisional sort key at once, so
-- that a list never loses it. The triggers use plain SQL only.
CREATE TABLE PODN_ZMENY (IDPODN INTEGER PRIMARY KEY);

CREATE TRIGGER PODN_ZMENY_VLOZENIE AFTER INSERT ON PODN BEGIN
    INSERT INTO PODN_ZMENY (IDPODN) SELECT NEW.IDPODN WHERE NOT EXISTS (SELECT 1 FROM PODN_ZMENY WHERE IDPODN = NEW.IDPODN);
    INSERT INTO PODN_PORADIE (IDPODN, FIRMA) SELECT NEW.IDPODN, CAST(COALESCE(NEW.FIRMA, '') AS BLOB) WHERE NOT EXISTS (SELECT 1 FROM PODN_PORADIE WHERE IDPODN = NEW.IDPODN);
END;

CREATE TRIGGER PODN_ZMENY_UPRAVA AFTER UPDATE OF IDPODN, FIRMA, FULICA, FOBEC, MENO, POZN, PRIEZ, ULICA, OBEC ON PODN WHEN OLD.IDPODN IS NOT NEW.IDPODN OR OLD.FIRMA IS NOT NEW.FIRMA OR OLD.FULICA IS NOT NEW.FULICA OR OLD.FOBEC IS NOT NEW.FOBEC OR OLD.MENO IS NOT NEW.MENO OR OLD.POZN IS NOT NEW.POZN OR OLD.PRIEZ IS NOT NEW.PRIEZ OR OLD.ULICA IS NOT NEW.ULICA OR OLD.OBEC IS NOT NEW.OBEC BEGIN
    INSERT INTO PODN_ZMENY (IDPODN) SELECT OLD.IDPODN WHERE NOT EXISTS (SELECT 1 FROM PODN_ZMENY WHERE IDPODN = OLD.IDPODN);
    INSERT INTO PODN_ZMENY (IDPODN) SELECT NEW.IDPODN WHERE NOT EXISTS (SELECT 1 FROM PODN_ZMENY WHERE IDPODN = NEW.IDPODN);
    INSERT INTO PODN_PORADIE (IDPODN, FIRMA) SELECT NEW.IDPODN, CAST(COALESCE(NEW.FIRMA, '') AS BLOB) WHERE NOT EXISTS (SELECT 1 FROM PODN_PORADIE WHERE IDPODN = NEW.IDPODN);
END;

CREATE TRIGGER PODN_ZMENY_ODSTRANENIE AFTER DELETE ON PODN BEGIN
    INSERT INTO PODN_ZMENY (IDPODN) SELECT OLD.IDPODN WHERE NOT EXISTS (SELECT 1 FROM PODN_ZMENY WHERE IDPODN = OLD.IDPODN);
END;

CREATE TABLE PREV_ZMENY (IDPREV INTEGER PRIMARY KEY);

CREATE TRIGGER PREV_ZMENY_VLOZENIE AFTER INSERT ON PREV BEGIN
    INSERT INTO PREV_ZMENY (IDPREV) SELECT NEW.IDPREV WHERE NOT EXISTS (SELECT 1 FROM PREV_ZMENY WHERE IDPREV = NEW.IDPREV);
    INSERT INTO PREV_PORADIE (IDPREV, ULICA) SELECT NEW.IDPREV, CAST(COALESCE(NEW.ULICA, '') AS BLOB) WHERE NOT EXISTS (SELECT 1 FROM PREV_PORADIE WHERE IDPREV = NEW.IDPREV);
END;

CREATE TRIGGER PREV_ZMENY_UPRAVA AFTER UPDATE OF IDPREV, NAZOV, ULICA, OBEC, POZNAMKA, PREDMET ON PREV WHEN OLD.IDPREV IS NOT NEW.IDPREV OR OLD.NAZOV IS NOT NEW.NAZOV OR OLD.ULICA IS NOT NEW.ULICA OR OLD.OBEC IS NOT NEW.OBEC OR OLD.POZNAMKA IS NOT NEW.POZNAMKA OR OLD.PREDMET IS NOT NEW.PREDMET BEGIN
    INSERT INTO PREV_ZMENY (IDPREV) SELECT OLD.IDPREV WHERE NOT EXISTS (SELECT 1 FROM PREV_ZMENY WHERE IDPREV = OLD.IDPREV);
    INSERT INTO PREV_ZMENY (IDPREV) SELECT NEW.IDPREV WHERE NOT EXISTS (SELECT 1 FROM PREV_ZMENY WHERE IDPREV = NEW.IDPREV);
    INSERT INTO PREV_PORADIE (IDPREV, ULICA) SELECT NEW.IDPREV, CAST(COALESCE(NEW.ULICA, '') AS BLOB) WHERE NOT EXISTS (SELECT 1 FROM PREV_PORADIE WHERE IDPREV = NEW.IDPREV);
END;

CREATE TRIGGER PREV_ZMENY_ODSTRANENIE AFTER DELETE ON PREV BEGIN
    INSERT INTO PREV_ZMENY (IDPREV) SELECT OLD.IDPREV WHERE NOT EXISTS (SELECT 1 FROM PREV_ZMENY WHERE IDPREV = OLD.IDPREV);
END;

-- The version of this schema; the program upgrades an older register when it opens it.
CREATE TABLE VERZIA_SCHEMY (VERZIA INTEGER NOT NULL);
INSERT INTO VERZIA_SCHEMY (VERZIA) VALUES (9);
