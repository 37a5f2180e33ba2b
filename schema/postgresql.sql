-- Ozar register on PostgreSQL (15 or later, built with ICU).
--
-- Run in the schema that will hold the register (the first schema of the search path);
-- nothing here names a schema. Identifiers are unquoted, so they are stored in lower case
-- and SQL may write them in any case; Ozar maps them back to the register's spelling.
--
-- Identity keys never reuse an id. varchar(n) refuses a longer value instead of cutting it.
-- A time of day ends before 24:00, which PostgreSQL alone would take.

-- UPPER / LOWER serve the register's searches; a database whose locale folds ASCII only
-- (LC_CTYPE C) would miss accented letters. Refuse it here.
DO $$
BEGIN
    IF lower('ÁŠĽ') <> 'ášľ' THEN
        RAISE EXCEPTION 'the database''s locale must know non-ASCII letters (create it with a UTF-8 locale such as C.UTF-8 or sk_SK.UTF-8)';
    END IF;
END
$$;

-- FOLDCASE(value): the one case fold of user names, the same as Ozar's own (which writes
-- HESLA.MenoFold): upper then lower case by ICU's root rules (not by the database's locale),
-- final sigma written as sigma.
CREATE FUNCTION foldcase(value text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
RETURN replace(lower(upper(value COLLATE "und-x-icu") COLLATE "und-x-icu"), 'ς', 'σ');

-- ORDER BY ... COLLATE SK: Slovak order ("ch" after "h").
CREATE COLLATION IF NOT EXISTS sk (provider = icu, locale = 'sk-SK');

-- JETLIKE(value, pattern): LIKE with % _ [abc] [!abc] [a-c], every letter without regard to
-- case, accents significant. The pattern is turned into a regular expression, anchored at
-- each end that has no "%"; an unclosed "[" or a reversed range raises SQLSTATE 2201B.
-- Every function here keeps the search path it was created with, so that a caller whose
-- search path differs still finds the helpers it calls.
CREATE FUNCTION jetlike_regex(pattern text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE SET search_path FROM CURRENT AS $$
DECLARE
    n integer := length(pattern);
    i integer := 1;
    k integer;
    close_at integer;
    c text;
    lo text;
    hi text;
    negated boolean;
    members text;
    re text := '^';
BEGIN
    WHILE i <= n LOOP
        c := substr(pattern, i, 1);
        IF c = '%' THEN
            re := re || '.*';
        ELSIF c = '_' THEN
            re := re || '.';
        ELSIF c = '[' THEN
            k := i + 1;
            negated := false;
            -- "[!]" is the character "!", "[!x]" any character but x.
            IF k + 1 <= n AND substr(pattern, k, 1) = '!' AND substr(pattern, k + 1, 1) <> ']' THEN
                negated := true;
                k := k + 1;
            END IF;
            close_at := strpos(substr(pattern, k), ']');
            IF close_at = 0 THEN
                RAISE EXCEPTION USING ERRCODE = '2201B',
                    MESSAGE = 'invalid JETLIKE pattern: ' || pattern;
            END IF;
            close_at := k + close_at - 1;
            -- "[]" stands for the empty string.
            IF close_at > k THEN
                members := '';
                WHILE k < close_at LOOP
                    IF k + 2 < close_at AND substr(pattern, k + 1, 1) = '-' THEN
                        lo := substr(pattern, k, 1);
                        hi := substr(pattern, k + 2, 1);
                        IF ascii(lo) > ascii(hi) THEN
                            RAISE EXCEPTION USING ERRCODE = '2201B',
                                MESSAGE = 'invalid JETLIKE pattern: ' || pattern;
                        END IF;
                        members := members
                            || CASE WHEN ascii(lo) < 128 AND lo !~ '[A-Za-z0-9]'
                                    THEN chr(92) || lo ELSE lo END
                            || '-'
                            || CASE WHEN ascii(hi) < 128 AND hi !~ '[A-Za-z0-9]'
                                    THEN chr(92) || hi ELSE hi END;
                        k := k + 3;
                    ELSE
                        c := substr(pattern, k, 1);
                        members := members
                            || CASE WHEN ascii(c) < 128 AND c !~ '[A-Za-z0-9]'
                                    THEN chr(92) || c ELSE c END;
                        k := k + 1;
                    END IF;
                END LOOP;
                re := re || '[' || CASE WHEN negated THEN '^' ELSE '' END || members || ']';
            END IF;
            i := close_at;
        ELSE
            -- Every ASCII character that is not a letter or digit is escaped; "\" followed
            -- by such a character is that character.
            re := re || CASE WHEN ascii(c) < 128 AND c !~ '[A-Za-z0-9]'
                             THEN chr(92) || c ELSE c END;
        END IF;
        i := i + 1;
    END LOOP;
    -- A "%" at either end needs no anchor there: "%x%" is searched as "x", which the regex
    -- engine runs much faster than "^.*x.*$".
    IF left(pattern, 1) = '%' THEN
        re := substr(re, 4);
    END IF;
    IF right(pattern, 1) = '%' AND right(re, 2) = '.*' THEN
        RETURN left(re, -2);
    END IF;
    RETURN re || '$';
END
$$;

-- The ICU collation makes ~* fold every letter ("Š" = "š") whatever the database's locale.
CREATE FUNCTION jetlike(value text, pattern text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN (value COLLATE "und-x-icu") ~* jetlike_regex(pattern);

-- Numbers and dates are matched by their text, as on SQLite ('2003-05-13', '42'); the text
-- of a date follows DateStyle (ISO on Ozar's connections), hence STABLE.
CREATE FUNCTION jetlike(value anynonarray, pattern text) RETURNS boolean
LANGUAGE sql STABLE PARALLEL SAFE SET search_path FROM CURRENT
AS $$ SELECT jetlike(value::text, pattern) $$;

CREATE TABLE PODN (
    IDPODN     integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    ICO        varchar(8),
    FIRMA      varchar(144),
    FOBEC      varchar(30),
    FULICA     varchar(25),
    PSC        varchar(5),
    TELEFON    varchar(45),
    TITUL      varchar(10),
    MENO       varchar(36),
    PRIEZ      varchar(36),
    OBEC       varchar(30),
    ULICA      varchar(25),
    POZN       varchar(255),
    VLASTNY    boolean DEFAULT FALSE,
    STAV       varchar(1)
);

CREATE TABLE PREV (
    IDPREV     integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    IDPODN     integer,
    KOD_PREV   varchar(7),
    OBEC       varchar(30),
    ULICA      varchar(25),
    PSC        varchar(5),
    NAZOV      varchar(50),
    LIST_VLAST varchar(40),
    ZL         varchar(40),
    KL         varchar(40),
    ZDR_UST    varchar(40),
    MF         varchar(40),
    PREDMET    text,
    OD1        time CHECK (OD1 < '24:00'),
    DO1        time CHECK (DO1 < '24:00'),
    OD2        time CHECK (OD2 < '24:00'),
    DO2        time CHECK (DO2 < '24:00'),
    OD3        time CHECK (OD3 < '24:00'),
    DO3        time CHECK (DO3 < '24:00'),
    OD4        time CHECK (OD4 < '24:00'),
    DO4        time CHECK (DO4 < '24:00'),
    OD5        time CHECK (OD5 < '24:00'),
    DO5        time CHECK (DO5 < '24:00'),
    OD6        time CHECK (OD6 < '24:00'),
    DO6        time CHECK (DO6 < '24:00'),
    OD7        time CHECK (OD7 < '24:00'),
    DO7        time CHECK (DO7 < '24:00'),
    POZNCAS    varchar(100),
    TELEFON    varchar(45),
    POZNAMKA   varchar(255),
    VLASTNIK   varchar(85),
    VLOBEC     varchar(30),
    VLULICA    varchar(25),
    VLPSC      varchar(5),
    VLASTNY    boolean DEFAULT FALSE,
    STAV       varchar(1),
    OPERATOR   varchar(30),
    DAT_ZMENY  date
);

CREATE TABLE ROZH (
    IDROZH     integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    IDPREV     integer,
    DRUH_ROZH  varchar(2),
    REG_CISLO  varchar(10),
    REG_ROK    varchar(4),
    DAT_ZIAD   date,
    DAT_ROZH   date,
    DAT_PLATN  date,
    PRERUSENIE varchar(255),
    OPERATOR   varchar(30),
    DAT_ZMENY  date,
    POPLSPR    double precision,
    POPLMST    double precision,
    DAT_ZAPSPR date,
    DAT_ZAPMST date,
    DOVOD      text
);

CREATE TABLE CISELNIK (
    KOD        varchar(2),
    TEXT       varchar(40),
    SABLONA    varchar(255)
);

-- Heslo holds a password hash string, Prava the scrambled right (name of 15 + 1 letter).
-- MenoFold is the name's case fold, written by the program with the name.
CREATE TABLE HESLA (
    Meno       varchar(15),
    Heslo      varchar(128),
    Prava      varchar(16),
    celemeno   varchar(30),
    MenoFold   text
);

CREATE TABLE SEMAFR (
    XTAB       varchar(10),
    XID        integer
);

CREATE TABLE SEMAFT (
    XTAB       varchar(10),
    XLOCK      boolean DEFAULT FALSE
);

CREATE TABLE TLAC (
    IDTZ          integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    Nazov         varchar(255),
    Popis         varchar(255),
    Zahlavie      varchar(255),
    PodZahlavie   varchar(255),
    Zaklad        text,
    Tabulka       text,
    Kriterium     text,
    Triedenie     text,
    Rozmiestnenie text,
    Parametre     varchar(255),
    Uprava        boolean DEFAULT FALSE
);

-- Atomic lock takes and name checks rely on these: a second equal row is refused.
CREATE UNIQUE INDEX semafr_xtab_xid ON SEMAFR (XTAB, XID);
CREATE UNIQUE INDEX semaft_xtab ON SEMAFT (XTAB);
CREATE UNIQUE INDEX ciselnik_kod ON CISELNIK (KOD);
-- User names are unique without regard to case: "Ján" and "JÁN" are one name.
CREATE UNIQUE INDEX hesla_meno ON HESLA (MenoFold);

CREATE INDEX prev_idpodn ON PREV (IDPODN);
CREATE INDEX prev_idpodn_ulica ON PREV (IDPODN, ULICA);
-- A search's check of an establishment's street and its business, without reading the whole row.
CREATE INDEX prev_idprev_ulica ON PREV (IDPREV) INCLUDE (IDPODN, ULICA);
CREATE INDEX prev_kod_prev ON PREV (KOD_PREV);
CREATE INDEX rozh_idprev ON ROZH (IDPREV);
CREATE INDEX rozh_druh_rozh ON ROZH (DRUH_ROZH);
CREATE INDEX podn_ico ON PODN (ICO);

-- Report queries (SQL that users write into report definitions) run in a READ ONLY transaction
-- under this role, which may read the four register tables and nothing else. The role is shared
-- by every register on the server; each clerk's login must be a member of it:
--     GRANT ozar_zostavy TO clerk;
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'ozar_zostavy') THEN
        BEGIN
            CREATE ROLE ozar_zostavy NOLOGIN;
        EXCEPTION WHEN duplicate_object OR unique_violation THEN
            NULL;  -- made meanwhile for another register on this server
        END;
    END IF;
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO ozar_zostavy', current_schema());
END
$$;
GRANT SELECT ON PODN, PREV, ROZH, CISELNIK TO ozar_zostavy;

-- Derived values, written by the program with their rows: the Slovak sort key of the business
-- name and of the establishment's street (binary order is Slovak order, empty values first),
-- and the searched texts folded in case and accents (rowid = the row's id), a table per column
-- under a trigram index, which narrow a search before JETLIKE decides. pg_trgm is one per
-- database: found where it is, or created in public (a trusted extension).
CREATE TABLE PODN_PORADIE (IDPODN integer PRIMARY KEY, FIRMA bytea NOT NULL);
CREATE INDEX podn_poradie_firma ON PODN_PORADIE (FIRMA, IDPODN);
CREATE TABLE PREV_PORADIE (IDPREV integer PRIMARY KEY, ULICA bytea NOT NULL);
CREATE INDEX prev_poradie_ulica ON PREV_PORADIE (ULICA, IDPREV);
CREATE TABLE PODN_HLADAJ_FIRMA (rowid integer PRIMARY KEY, FIRMA text);
CREATE TABLE PODN_HLADAJ_FULICA (rowid integer PRIMARY KEY, FULICA text);
CREATE TABLE PODN_HLADAJ_FOBEC (rowid integer PRIMARY KEY, FOBEC text);
CREATE TABLE PODN_HLADAJ_MENO (rowid integer PRIMARY KEY, MENO text);
CREATE TABLE PODN_HLADAJ_POZN (rowid integer PRIMARY KEY, POZN text);
CREATE TABLE PODN_HLADAJ_PRIEZ (rowid integer PRIMARY KEY, PRIEZ text);
CREATE TABLE PODN_HLADAJ_ULICA (rowid integer PRIMARY KEY, ULICA text);
CREATE TABLE PODN_HLADAJ_OBEC (rowid integer PRIMARY KEY, OBEC text);
CREATE TABLE PREV_HLADAJ_NAZOV (rowid integer PRIMARY KEY, NAZOV text);
CREATE TABLE PREV_HLADAJ_ULICA (rowid integer PRIMARY KEY, ULICA text);
CREATE TABLE PREV_HLADAJ_OBEC (rowid integer PRIMARY KEY, OBEC text);
CREATE TABLE PREV_HLADAJ_POZNAMKA (rowid integer PRIMARY KEY, POZNAMKA text);
CREATE TABLE PREV_HLADAJ_PREDMET (rowid integer PRIMARY KEY, PREDMET text);
DO $$
DECLARE s text;
BEGIN
    SELECT n.nspname INTO s FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace WHERE e.extname = 'pg_trgm';
    IF s IS NULL THEN
        CREATE EXTENSION pg_trgm SCHEMA public;
        s := 'public';
    END IF;
    EXECUTE format('CREATE INDEX podn_hladaj_firma_trgm ON PODN_HLADAJ_FIRMA USING gin (FIRMA %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX podn_hladaj_fulica_trgm ON PODN_HLADAJ_FULICA USING gin (FULICA %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX podn_hladaj_fobec_trgm ON PODN_HLADAJ_FOBEC USING gin (FOBEC %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX podn_hladaj_meno_trgm ON PODN_HLADAJ_MENO USING gin (MENO %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX podn_hladaj_pozn_trgm ON PODN_HLADAJ_POZN USING gin (POZN %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX podn_hladaj_priez_trgm ON PODN_HLADAJ_PRIEZ USING gin (PRIEZ %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX podn_hladaj_ulica_trgm ON PODN_HLADAJ_ULICA USING gin (ULICA %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX podn_hladaj_obec_trgm ON PODN_HLADAJ_OBEC USING gin (OBEC %I.gin_trgm_ops)', s);
END
$$;

-- The ids whose derived rows may be stale, written by the tables' own triggers whoever writes a
-- row (Ozar, psql, a restore): Ozar brings them up to date, and a search takes them as
-- candidates meanwhile. A new row gets its raw text as a provisional sort key at once, so that a
-- list never loses it. TRUNCATE takes the derived rows with it.
CREATE TABLE PODN_ZMENY (IDPODN integer PRIMARY KEY);

CREATE FUNCTION podn_zmeny_vlozenie() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO PODN_ZMENY (IDPODN) SELECT IDPODN FROM nove ON CONFLICT DO NOTHING;
    INSERT INTO PODN_PORADIE (IDPODN, FIRMA) SELECT IDPODN, convert_to(COALESCE(FIRMA, ''), 'UTF8') FROM nove ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;

CREATE TRIGGER podn_zmeny_vlozenie AFTER INSERT ON PODN REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION podn_zmeny_vlozenie();

CREATE FUNCTION podn_zmeny_uprava() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO PODN_ZMENY (IDPODN)
        SELECT IDPODN FROM (SELECT IDPODN, FIRMA, FULICA, FOBEC, MENO, POZN, PRIEZ, ULICA, OBEC FROM nove EXCEPT SELECT IDPODN, FIRMA, FULICA, FOBEC, MENO, POZN, PRIEZ, ULICA, OBEC FROM stare) z
        UNION SELECT IDPODN FROM (SELECT IDPODN, FIRMA, FULICA, FOBEC, MENO, POZN, PRIEZ, ULICA, OBEC FROM stare EXCEPT SELECT IDPODN, FIRMA, FULICA, FOBEC, MENO, POZN, PRIEZ, ULICA, OBEC FROM nove) z
        ON CONFLICT DO NOTHING;
    INSERT INTO PODN_PORADIE (IDPODN, FIRMA) SELECT IDPODN, convert_to(COALESCE(FIRMA, ''), 'UTF8') FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;

CREATE TRIGGER podn_zmeny_uprava AFTER UPDATE ON PODN REFERENCING OLD TABLE AS stare NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION podn_zmeny_uprava();

CREATE FUNCTION podn_zmeny_odstranenie() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO PODN_ZMENY (IDPODN) SELECT IDPODN FROM stare ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;

CREATE TRIGGER podn_zmeny_odstranenie AFTER DELETE ON PODN REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION podn_zmeny_odstranenie();

CREATE FUNCTION podn_zmeny_vyprazdnenie() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    TRUNCATE PODN_HLADAJ_FIRMA, PODN_HLADAJ_FULICA, PODN_HLADAJ_FOBEC, PODN_HLADAJ_MENO, PODN_HLADAJ_POZN, PODN_HLADAJ_PRIEZ, PODN_HLADAJ_ULICA, PODN_HLADAJ_OBEC, PODN_PORADIE, PODN_ZMENY;
    RETURN NULL;
END
$$;

CREATE TRIGGER podn_zmeny_vyprazdnenie AFTER TRUNCATE ON PODN FOR EACH STATEMENT EXECUTE FUNCTION podn_zmeny_vyprazdnenie();

DO $$
DECLARE s text;
BEGIN
    SELECT n.nspname INTO s FROM pg_extension e JOIN pg_namespace n ON n.oid = e.extnamespace WHERE e.extname = 'pg_trgm';
    IF s IS NULL THEN
        CREATE EXTENSION pg_trgm SCHEMA public;
        s := 'public';
    END IF;
    EXECUTE format('CREATE INDEX prev_hladaj_nazov_trgm ON PREV_HLADAJ_NAZOV USING gin (NAZOV %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX prev_hladaj_ulica_trgm ON PREV_HLADAJ_ULICA USING gin (ULICA %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX prev_hladaj_obec_trgm ON PREV_HLADAJ_OBEC USING gin (OBEC %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX prev_hladaj_poznamka_trgm ON PREV_HLADAJ_POZNAMKA USING gin (POZNAMKA %I.gin_trgm_ops)', s);
    EXECUTE format('CREATE INDEX prev_hladaj_predmet_trgm ON PREV_HLADAJ_PREDMET USING gin (PREDMET %I.gin_trgm_ops)', s);
END
$$;

CREATE TABLE PREV_ZMENY (IDPREV integer PRIMARY KEY);

CREATE FUNCTION prev_zmeny_vlozenie() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO PREV_ZMENY (IDPREV) SELECT IDPREV FROM nove ON CONFLICT DO NOTHING;
    INSERT INTO PREV_PORADIE (IDPREV, ULICA) SELECT IDPREV, convert_to(COALESCE(ULICA, ''), 'UTF8') FROM nove ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;

CREATE TRIGGER prev_zmeny_vlozenie AFTER INSERT ON PREV REFERENCING NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION prev_zmeny_vlozenie();

CREATE FUNCTION prev_zmeny_uprava() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO PREV_ZMENY (IDPREV)
        SELECT IDPREV FROM (SELECT IDPREV, NAZOV, ULICA, OBEC, POZNAMKA, PREDMET FROM nove EXCEPT SELECT IDPREV, NAZOV, ULICA, OBEC, POZNAMKA, PREDMET FROM stare) z
        UNION SELECT IDPREV FROM (SELECT IDPREV, NAZOV, ULICA, OBEC, POZNAMKA, PREDMET FROM stare EXCEPT SELECT IDPREV, NAZOV, ULICA, OBEC, POZNAMKA, PREDMET FROM nove) z
        ON CONFLICT DO NOTHING;
    INSERT INTO PREV_PORADIE (IDPREV, ULICA) SELECT IDPREV, convert_to(COALESCE(ULICA, ''), 'UTF8') FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPREV = n.IDPREV) ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;

CREATE TRIGGER prev_zmeny_uprava AFTER UPDATE ON PREV REFERENCING OLD TABLE AS stare NEW TABLE AS nove FOR EACH STATEMENT EXECUTE FUNCTION prev_zmeny_uprava();

CREATE FUNCTION prev_zmeny_odstranenie() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO PREV_ZMENY (IDPREV) SELECT IDPREV FROM stare ON CONFLICT DO NOTHING;
    RETURN NULL;
END
$$;

CREATE TRIGGER prev_zmeny_odstranenie AFTER DELETE ON PREV REFERENCING OLD TABLE AS stare FOR EACH STATEMENT EXECUTE FUNCTION prev_zmeny_odstranenie();

CREATE FUNCTION prev_zmeny_vyprazdnenie() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    TRUNCATE PREV_HLADAJ_NAZOV, PREV_HLADAJ_ULICA, PREV_HLADAJ_OBEC, PREV_HLADAJ_POZNAMKA, PREV_HLADAJ_PREDMET, PREV_PORADIE, PREV_ZMENY;
    RETURN NULL;
END
$$;

CREATE TRIGGER prev_zmeny_vyprazdnenie AFTER TRUNCATE ON PREV FOR EACH STATEMENT EXECUTE FUNCTION prev_zmeny_vyprazdnenie();

-- The version of this schema; the program upgrades an older register when it opens it.
CREATE TABLE VERZIA_SCHEMY (VERZIA integer NOT NULL);
INSERT INTO VERZIA_SCHEMY (VERZIA) VALUES (8);
