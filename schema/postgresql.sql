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
-- case, accents significant: the rows that the program's own JETLIKE finds on SQLite. A letter
-- matches every character of its simple case fold ("ß" = "ẞ", "k" = "K" = the Kelvin sign, "s" =
-- "ſ", "σ" = "ς" = "Σ", while "ı" and "İ" are only themselves); a range [a-c] also every
-- character whose fold, lower or upper case lies in it. The pattern becomes a case-sensitive
-- regular expression over the value's characters (COLLATE "C"): a letter a bracket of its fold
-- class (jetlike_folds), a range with the characters that fall into it by their cases
-- (jetlike_case_codes, jetlike_case_chars), the data generated from the program's own at the end
-- of this file. It is anchored at each end that has no "%"; an unclosed "[" or a reversed range
-- raises SQLSTATE 2201B. Every function here keeps the search path it was created with, so that
-- a caller whose search path differs still finds the helpers it calls.

-- A character as the regular expression reads it literally: every ASCII character but a letter
-- or a digit escaped ("\" followed by such a character is that character).
CREATE FUNCTION jetlike_char(c text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN ascii(c) > 127
                 OR strpos('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz', c) > 0
            THEN c ELSE chr(92) || c END;

CREATE FUNCTION jetlike_regex(pattern text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE SET search_path FROM CURRENT AS $$
DECLARE
    p text[] := string_to_array(pattern, NULL);
    n integer := cardinality(p);
    i integer := 1;
    k integer;
    close_at integer;
    c text;
    lo integer;
    hi integer;
    first_case integer;
    negated boolean;
    members text;
    any_run boolean := false;  -- the expression ends with the ".*" of a "%"
    re text := '^';
BEGIN
    WHILE i <= n LOOP
        c := p[i];
        IF c = '%' THEN
            -- A run of "%" is one.
            IF NOT any_run THEN
                re := re || '.*';
                any_run := true;
            END IF;
        ELSIF c = '_' THEN
            re := re || '.';
            any_run := false;
        ELSIF c = '[' THEN
            k := i + 1;
            -- "[!]" is the character "!", "[!x]" any character but x.
            negated := k < n AND p[k] = '!' AND p[k + 1] <> ']';
            IF negated THEN
                k := k + 1;
            END IF;
            close_at := array_position(p, ']', k);
            IF close_at IS NULL THEN
                RAISE EXCEPTION USING ERRCODE = '2201B',
                    MESSAGE = 'invalid JETLIKE pattern: ' || pattern;
            END IF;
            -- "[]" stands for the empty string.
            IF close_at > k THEN
                members := '';
                WHILE k < close_at LOOP
                    IF k + 2 < close_at AND p[k + 1] = '-' THEN
                        lo := ascii(p[k]);
                        hi := ascii(p[k + 2]);
                        IF lo > hi THEN
                            RAISE EXCEPTION USING ERRCODE = '2201B',
                                MESSAGE = 'invalid JETLIKE pattern: ' || pattern;
                        END IF;
                        -- The characters whose cases lie in the range follow its ends.
                        first_case := width_bucket(lo - 1, jetlike_case_codes()) + 1;
                        members := members || jetlike_char(p[k]) || '-' || jetlike_char(p[k + 2])
                            || substr(jetlike_case_chars(), first_case,
                                      width_bucket(hi, jetlike_case_codes()) + 1 - first_case);
                        k := k + 3;
                    ELSE
                        members := members || coalesce(jetlike_folds() ->> p[k], jetlike_char(p[k]));
                        k := k + 1;
                    END IF;
                END LOOP;
                re := re || '[' || CASE WHEN negated THEN '^' ELSE '' END || members || ']';
                any_run := false;
            END IF;
            i := close_at;
        ELSE
            re := re || coalesce('[' || (jetlike_folds() ->> c) || ']', jetlike_char(c));
            any_run := false;
        END IF;
        i := i + 1;
    END LOOP;
    -- A "%" at either end needs no anchor there: "%x%" is searched as "x", which the regex
    -- engine runs much faster than "^.*x.*$".
    IF left(pattern, 1) = '%' THEN
        re := substr(re, 4);
    END IF;
    IF any_run THEN
        RETURN left(re, -2);
    END IF;
    RETURN re || '$';
END
$$;

CREATE FUNCTION jetlike(value text, pattern text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN (value COLLATE "C") ~ jetlike_regex(pattern);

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
CREATE INDEX IF NOT EXISTS podn_hladaj_firma_cakajuce ON PODN_HLADAJ_FIRMA (rowid) WHERE FIRMA IS NULL;
CREATE INDEX IF NOT EXISTS podn_hladaj_fulica_cakajuce ON PODN_HLADAJ_FULICA (rowid) WHERE FULICA IS NULL;
CREATE INDEX IF NOT EXISTS podn_hladaj_fobec_cakajuce ON PODN_HLADAJ_FOBEC (rowid) WHERE FOBEC IS NULL;
CREATE INDEX IF NOT EXISTS podn_hladaj_meno_cakajuce ON PODN_HLADAJ_MENO (rowid) WHERE MENO IS NULL;
CREATE INDEX IF NOT EXISTS podn_hladaj_pozn_cakajuce ON PODN_HLADAJ_POZN (rowid) WHERE POZN IS NULL;
CREATE INDEX IF NOT EXISTS podn_hladaj_priez_cakajuce ON PODN_HLADAJ_PRIEZ (rowid) WHERE PRIEZ IS NULL;
CREATE INDEX IF NOT EXISTS podn_hladaj_ulica_cakajuce ON PODN_HLADAJ_ULICA (rowid) WHERE ULICA IS NULL;
CREATE INDEX IF NOT EXISTS podn_hladaj_obec_cakajuce ON PODN_HLADAJ_OBEC (rowid) WHERE OBEC IS NULL;

-- The ids whose derived rows may be stale, written by the tables' own triggers whoever writes a
-- row (Ozar, psql, a restore): Ozar brings them up to date, and a search takes them as
-- candidates meanwhile. A new row gets its raw text as a provisional sort key at once, so that a
-- list never loses it. TRUNCATE takes the derived rows with it.
CREATE TABLE PODN_ZMENY (IDPODN integer PRIMARY KEY);

CREATE FUNCTION podn_zmeny_vlozenie() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO PODN_ZMENY (IDPODN) SELECT IDPODN FROM nove ON CONFLICT DO NOTHING;
    INSERT INTO PODN_PORADIE (IDPODN, FIRMA) SELECT IDPODN, convert_to(COALESCE(FIRMA, ''), 'UTF8') FROM nove ON CONFLICT DO NOTHING;
    INSERT INTO PODN_HLADAJ_FIRMA (rowid) SELECT IDPODN FROM nove ON CONFLICT (rowid) DO UPDATE SET FIRMA = NULL;
    INSERT INTO PODN_HLADAJ_FULICA (rowid) SELECT IDPODN FROM nove ON CONFLICT (rowid) DO UPDATE SET FULICA = NULL;
    INSERT INTO PODN_HLADAJ_FOBEC (rowid) SELECT IDPODN FROM nove ON CONFLICT (rowid) DO UPDATE SET FOBEC = NULL;
    INSERT INTO PODN_HLADAJ_MENO (rowid) SELECT IDPODN FROM nove ON CONFLICT (rowid) DO UPDATE SET MENO = NULL;
    INSERT INTO PODN_HLADAJ_POZN (rowid) SELECT IDPODN FROM nove ON CONFLICT (rowid) DO UPDATE SET POZN = NULL;
    INSERT INTO PODN_HLADAJ_PRIEZ (rowid) SELECT IDPODN FROM nove ON CONFLICT (rowid) DO UPDATE SET PRIEZ = NULL;
    INSERT INTO PODN_HLADAJ_ULICA (rowid) SELECT IDPODN FROM nove ON CONFLICT (rowid) DO UPDATE SET ULICA = NULL;
    INSERT INTO PODN_HLADAJ_OBEC (rowid) SELECT IDPODN FROM nove ON CONFLICT (rowid) DO UPDATE SET OBEC = NULL;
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
    UPDATE PODN_HLADAJ_FIRMA SET FIRMA = NULL WHERE FIRMA IS NOT NULL AND rowid IN (SELECT n.IDPODN FROM nove n JOIN stare s ON s.IDPODN = n.IDPODN WHERE n.FIRMA IS DISTINCT FROM s.FIRMA);
    UPDATE PODN_HLADAJ_FULICA SET FULICA = NULL WHERE FULICA IS NOT NULL AND rowid IN (SELECT n.IDPODN FROM nove n JOIN stare s ON s.IDPODN = n.IDPODN WHERE n.FULICA IS DISTINCT FROM s.FULICA);
    UPDATE PODN_HLADAJ_FOBEC SET FOBEC = NULL WHERE FOBEC IS NOT NULL AND rowid IN (SELECT n.IDPODN FROM nove n JOIN stare s ON s.IDPODN = n.IDPODN WHERE n.FOBEC IS DISTINCT FROM s.FOBEC);
    UPDATE PODN_HLADAJ_MENO SET MENO = NULL WHERE MENO IS NOT NULL AND rowid IN (SELECT n.IDPODN FROM nove n JOIN stare s ON s.IDPODN = n.IDPODN WHERE n.MENO IS DISTINCT FROM s.MENO);
    UPDATE PODN_HLADAJ_POZN SET POZN = NULL WHERE POZN IS NOT NULL AND rowid IN (SELECT n.IDPODN FROM nove n JOIN stare s ON s.IDPODN = n.IDPODN WHERE n.POZN IS DISTINCT FROM s.POZN);
    UPDATE PODN_HLADAJ_PRIEZ SET PRIEZ = NULL WHERE PRIEZ IS NOT NULL AND rowid IN (SELECT n.IDPODN FROM nove n JOIN stare s ON s.IDPODN = n.IDPODN WHERE n.PRIEZ IS DISTINCT FROM s.PRIEZ);
    UPDATE PODN_HLADAJ_ULICA SET ULICA = NULL WHERE ULICA IS NOT NULL AND rowid IN (SELECT n.IDPODN FROM nove n JOIN stare s ON s.IDPODN = n.IDPODN WHERE n.ULICA IS DISTINCT FROM s.ULICA);
    UPDATE PODN_HLADAJ_OBEC SET OBEC = NULL WHERE OBEC IS NOT NULL AND rowid IN (SELECT n.IDPODN FROM nove n JOIN stare s ON s.IDPODN = n.IDPODN WHERE n.OBEC IS DISTINCT FROM s.OBEC);
    INSERT INTO PODN_PORADIE (IDPODN, FIRMA) SELECT IDPODN, convert_to(COALESCE(FIRMA, ''), 'UTF8') FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT DO NOTHING;
    INSERT INTO PODN_HLADAJ_FIRMA (rowid) SELECT IDPODN FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT (rowid) DO UPDATE SET FIRMA = NULL;
    INSERT INTO PODN_HLADAJ_FULICA (rowid) SELECT IDPODN FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT (rowid) DO UPDATE SET FULICA = NULL;
    INSERT INTO PODN_HLADAJ_FOBEC (rowid) SELECT IDPODN FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT (rowid) DO UPDATE SET FOBEC = NULL;
    INSERT INTO PODN_HLADAJ_MENO (rowid) SELECT IDPODN FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT (rowid) DO UPDATE SET MENO = NULL;
    INSERT INTO PODN_HLADAJ_POZN (rowid) SELECT IDPODN FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT (rowid) DO UPDATE SET POZN = NULL;
    INSERT INTO PODN_HLADAJ_PRIEZ (rowid) SELECT IDPODN FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT (rowid) DO UPDATE SET PRIEZ = NULL;
    INSERT INTO PODN_HLADAJ_ULICA (rowid) SELECT IDPODN FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT (rowid) DO UPDATE SET ULICA = NULL;
    INSERT INTO PODN_HLADAJ_OBEC (rowid) SELECT IDPODN FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPODN = n.IDPODN) ON CONFLICT (rowid) DO UPDATE SET OBEC = NULL;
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
CREATE INDEX IF NOT EXISTS prev_hladaj_nazov_cakajuce ON PREV_HLADAJ_NAZOV (rowid) WHERE NAZOV IS NULL;
CREATE INDEX IF NOT EXISTS prev_hladaj_ulica_cakajuce ON PREV_HLADAJ_ULICA (rowid) WHERE ULICA IS NULL;
CREATE INDEX IF NOT EXISTS prev_hladaj_obec_cakajuce ON PREV_HLADAJ_OBEC (rowid) WHERE OBEC IS NULL;
CREATE INDEX IF NOT EXISTS prev_hladaj_poznamka_cakajuce ON PREV_HLADAJ_POZNAMKA (rowid) WHERE POZNAMKA IS NULL;
CREATE INDEX IF NOT EXISTS prev_hladaj_predmet_cakajuce ON PREV_HLADAJ_PREDMET (rowid) WHERE PREDMET IS NULL;

CREATE TABLE PREV_ZMENY (IDPREV integer PRIMARY KEY);

CREATE FUNCTION prev_zmeny_vlozenie() RETURNS trigger LANGUAGE plpgsql SET search_path FROM CURRENT AS $$
BEGIN
    INSERT INTO PREV_ZMENY (IDPREV) SELECT IDPREV FROM nove ON CONFLICT DO NOTHING;
    INSERT INTO PREV_PORADIE (IDPREV, ULICA) SELECT IDPREV, convert_to(COALESCE(ULICA, ''), 'UTF8') FROM nove ON CONFLICT DO NOTHING;
    INSERT INTO PREV_HLADAJ_NAZOV (rowid) SELECT IDPREV FROM nove ON CONFLICT (rowid) DO UPDATE SET NAZOV = NULL;
    INSERT INTO PREV_HLADAJ_ULICA (rowid) SELECT IDPREV FROM nove ON CONFLICT (rowid) DO UPDATE SET ULICA = NULL;
    INSERT INTO PREV_HLADAJ_OBEC (rowid) SELECT IDPREV FROM nove ON CONFLICT (rowid) DO UPDATE SET OBEC = NULL;
    INSERT INTO PREV_HLADAJ_POZNAMKA (rowid) SELECT IDPREV FROM nove ON CONFLICT (rowid) DO UPDATE SET POZNAMKA = NULL;
    INSERT INTO PREV_HLADAJ_PREDMET (rowid) SELECT IDPREV FROM nove ON CONFLICT (rowid) DO UPDATE SET PREDMET = NULL;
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
    UPDATE PREV_HLADAJ_NAZOV SET NAZOV = NULL WHERE NAZOV IS NOT NULL AND rowid IN (SELECT n.IDPREV FROM nove n JOIN stare s ON s.IDPREV = n.IDPREV WHERE n.NAZOV IS DISTINCT FROM s.NAZOV);
    UPDATE PREV_HLADAJ_ULICA SET ULICA = NULL WHERE ULICA IS NOT NULL AND rowid IN (SELECT n.IDPREV FROM nove n JOIN stare s ON s.IDPREV = n.IDPREV WHERE n.ULICA IS DISTINCT FROM s.ULICA);
    UPDATE PREV_HLADAJ_OBEC SET OBEC = NULL WHERE OBEC IS NOT NULL AND rowid IN (SELECT n.IDPREV FROM nove n JOIN stare s ON s.IDPREV = n.IDPREV WHERE n.OBEC IS DISTINCT FROM s.OBEC);
    UPDATE PREV_HLADAJ_POZNAMKA SET POZNAMKA = NULL WHERE POZNAMKA IS NOT NULL AND rowid IN (SELECT n.IDPREV FROM nove n JOIN stare s ON s.IDPREV = n.IDPREV WHERE n.POZNAMKA IS DISTINCT FROM s.POZNAMKA);
    UPDATE PREV_HLADAJ_PREDMET SET PREDMET = NULL WHERE PREDMET IS NOT NULL AND rowid IN (SELECT n.IDPREV FROM nove n JOIN stare s ON s.IDPREV = n.IDPREV WHERE n.PREDMET IS DISTINCT FROM s.PREDMET);
    INSERT INTO PREV_PORADIE (IDPREV, ULICA) SELECT IDPREV, convert_to(COALESCE(ULICA, ''), 'UTF8') FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPREV = n.IDPREV) ON CONFLICT DO NOTHING;
    INSERT INTO PREV_HLADAJ_NAZOV (rowid) SELECT IDPREV FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPREV = n.IDPREV) ON CONFLICT (rowid) DO UPDATE SET NAZOV = NULL;
    INSERT INTO PREV_HLADAJ_ULICA (rowid) SELECT IDPREV FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPREV = n.IDPREV) ON CONFLICT (rowid) DO UPDATE SET ULICA = NULL;
    INSERT INTO PREV_HLADAJ_OBEC (rowid) SELECT IDPREV FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPREV = n.IDPREV) ON CONFLICT (rowid) DO UPDATE SET OBEC = NULL;
    INSERT INTO PREV_HLADAJ_POZNAMKA (rowid) SELECT IDPREV FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPREV = n.IDPREV) ON CONFLICT (rowid) DO UPDATE SET POZNAMKA = NULL;
    INSERT INTO PREV_HLADAJ_PREDMET (rowid) SELECT IDPREV FROM nove n WHERE NOT EXISTS (SELECT 1 FROM stare s WHERE s.IDPREV = n.IDPREV) ON CONFLICT (rowid) DO UPDATE SET PREDMET = NULL;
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
INSERT INTO VERZIA_SCHEMY (VERZIA) VALUES (9);

-- BEGIN JETLIKE case data, generated: do not edit by hand.
-- From Qt's QChar functions, as the program's JETLIKE on SQLite folds. The test build's
-- ozar_jetlike_data writes this block anew (build/tests/ozar_jetlike_data
-- schema/postgresql.sql); a test fails while it differs from what Qt computes.
--
-- JETLIKE_FOLDS(): every character that shares its simple case fold with another, to
-- the characters of that fold (its fold class) in the order of their code points.
CREATE FUNCTION jetlike_folds() RETURNS jsonb
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
SELECT '{
"A":"Aa","a":"Aa","B":"Bb","b":"Bb","C":"Cc","c":"Cc","D":"Dd","d":"Dd","E":"Ee","e":"Ee",
"F":"Ff","f":"Ff","G":"Gg","g":"Gg","H":"Hh","h":"Hh","I":"Ii","i":"Ii","J":"Jj","j":"Jj",
"K":"KkK","k":"KkK","K":"KkK","L":"Ll","l":"Ll","M":"Mm","m":"Mm","N":"Nn","n":"Nn","O":"Oo",
"o":"Oo","P":"Pp","p":"Pp","Q":"Qq","q":"Qq","R":"Rr","r":"Rr","S":"Ssſ","s":"Ssſ","ſ":"Ssſ",
"T":"Tt","t":"Tt","U":"Uu","u":"Uu","V":"Vv","v":"Vv","W":"Ww","w":"Ww","X":"Xx","x":"Xx",
"Y":"Yy","y":"Yy","Z":"Zz","z":"Zz","ß":"ßẞ","ẞ":"ßẞ","À":"Àà","à":"Àà","Á":"Áá","á":"Áá",
"Â":"Ââ","â":"Ââ","Ã":"Ãã","ã":"Ãã","Ä":"Ää","ä":"Ää","Å":"ÅåÅ","å":"ÅåÅ","Å":"ÅåÅ","Æ":"Ææ",
"æ":"Ææ","Ç":"Çç","ç":"Çç","È":"Èè","è":"Èè","É":"Éé","é":"Éé","Ê":"Êê","ê":"Êê","Ë":"Ëë",
"ë":"Ëë","Ì":"Ìì","ì":"Ìì","Í":"Íí","í":"Íí","Î":"Îî","î":"Îî","Ï":"Ïï","ï":"Ïï","Ð":"Ðð",
"ð":"Ðð","Ñ":"Ññ","ñ":"Ññ","Ò":"Òò","ò":"Òò","Ó":"Óó","ó":"Óó","Ô":"Ôô","ô":"Ôô","Õ":"Õõ",
"õ":"Õõ","Ö":"Öö","ö":"Öö","Ø":"Øø","ø":"Øø","Ù":"Ùù","ù":"Ùù","Ú":"Úú","ú":"Úú","Û":"Ûû",
"û":"Ûû","Ü":"Üü","ü":"Üü","Ý":"Ýý","ý":"Ýý","Þ":"Þþ","þ":"Þþ","ÿ":"ÿŸ","Ÿ":"ÿŸ","Ā":"Āā",
"ā":"Āā","Ă":"Ăă","ă":"Ăă","Ą":"Ąą","ą":"Ąą","Ć":"Ćć","ć":"Ćć","Ĉ":"Ĉĉ","ĉ":"Ĉĉ","Ċ":"Ċċ",
"ċ":"Ċċ","Č":"Čč","č":"Čč","Ď":"Ďď","ď":"Ďď","Đ":"Đđ","đ":"Đđ","Ē":"Ēē","ē":"Ēē","Ĕ":"Ĕĕ",
"ĕ":"Ĕĕ","Ė":"Ėė","ė":"Ėė","Ę":"Ęę","ę":"Ęę","Ě":"Ěě","ě":"Ěě","Ĝ":"Ĝĝ","ĝ":"Ĝĝ","Ğ":"Ğğ",
"ğ":"Ğğ","Ġ":"Ġġ","ġ":"Ġġ","Ģ":"Ģģ","ģ":"Ģģ","Ĥ":"Ĥĥ","ĥ":"Ĥĥ","Ħ":"Ħħ","ħ":"Ħħ","Ĩ":"Ĩĩ",
"ĩ":"Ĩĩ","Ī":"Īī","ī":"Īī","Ĭ":"Ĭĭ","ĭ":"Ĭĭ","Į":"Įį","į":"Įį","Ĳ":"Ĳĳ","ĳ":"Ĳĳ","Ĵ":"Ĵĵ",
"ĵ":"Ĵĵ","Ķ":"Ķķ","ķ":"Ķķ","Ĺ":"Ĺĺ","ĺ":"Ĺĺ","Ļ":"Ļļ","ļ":"Ļļ","Ľ":"Ľľ","ľ":"Ľľ","Ŀ":"Ŀŀ",
"ŀ":"Ŀŀ","Ł":"Łł","ł":"Łł","Ń":"Ńń","ń":"Ńń","Ņ":"Ņņ","ņ":"Ņņ","Ň":"Ňň","ň":"Ňň","Ŋ":"Ŋŋ",
"ŋ":"Ŋŋ","Ō":"Ōō","ō":"Ōō","Ŏ":"Ŏŏ","ŏ":"Ŏŏ","Ő":"Őő","ő":"Őő","Œ":"Œœ","œ":"Œœ","Ŕ":"Ŕŕ",
"ŕ":"Ŕŕ","Ŗ":"Ŗŗ","ŗ":"Ŗŗ","Ř":"Řř","ř":"Řř","Ś":"Śś","ś":"Śś","Ŝ":"Ŝŝ","ŝ":"Ŝŝ","Ş":"Şş",
"ş":"Şş","Š":"Šš","š":"Šš","Ţ":"Ţţ","ţ":"Ţţ","Ť":"Ťť","ť":"Ťť","Ŧ":"Ŧŧ","ŧ":"Ŧŧ","Ũ":"Ũũ",
"ũ":"Ũũ","Ū":"Ūū","ū":"Ūū","Ŭ":"Ŭŭ","ŭ":"Ŭŭ","Ů":"Ůů","ů":"Ůů","Ű":"Űű","ű":"Űű","Ų":"Ųų",
"ų":"Ųų","Ŵ":"Ŵŵ","ŵ":"Ŵŵ","Ŷ":"Ŷŷ","ŷ":"Ŷŷ","Ź":"Źź","ź":"Źź","Ż":"Żż","ż":"Żż","Ž":"Žž",
"ž":"Žž","ƀ":"ƀɃ","Ƀ":"ƀɃ","Ƃ":"Ƃƃ","ƃ":"Ƃƃ","Ƅ":"Ƅƅ","ƅ":"Ƅƅ","Ƈ":"Ƈƈ","ƈ":"Ƈƈ","Ƌ":"Ƌƌ",
"ƌ":"Ƌƌ","Ƒ":"Ƒƒ","ƒ":"Ƒƒ","ƕ":"ƕǶ","Ƕ":"ƕǶ","Ƙ":"Ƙƙ","ƙ":"Ƙƙ","ƚ":"ƚȽ","Ƚ":"ƚȽ","ƞ":"ƞȠ",
"Ƞ":"ƞȠ","Ơ":"Ơơ","ơ":"Ơơ","Ƣ":"Ƣƣ","ƣ":"Ƣƣ","Ƥ":"Ƥƥ","ƥ":"Ƥƥ","Ƨ":"Ƨƨ","ƨ":"Ƨƨ","Ƭ":"Ƭƭ",
"ƭ":"Ƭƭ","Ư":"Ưư","ư":"Ưư","Ƴ":"Ƴƴ","ƴ":"Ƴƴ","Ƶ":"Ƶƶ","ƶ":"Ƶƶ","Ƹ":"Ƹƹ","ƹ":"Ƹƹ","Ƽ":"Ƽƽ",
"ƽ":"Ƽƽ","ƿ":"ƿǷ","Ƿ":"ƿǷ","Ǆ":"Ǆǅǆ","ǅ":"Ǆǅǆ","ǆ":"Ǆǅǆ","Ǉ":"Ǉǈǉ","ǈ":"Ǉǈǉ","ǉ":"Ǉǈǉ",
"Ǌ":"Ǌǋǌ","ǋ":"Ǌǋǌ","ǌ":"Ǌǋǌ","Ǎ":"Ǎǎ","ǎ":"Ǎǎ","Ǐ":"Ǐǐ","ǐ":"Ǐǐ","Ǒ":"Ǒǒ","ǒ":"Ǒǒ","Ǔ":"Ǔǔ",
"ǔ":"Ǔǔ","Ǖ":"Ǖǖ","ǖ":"Ǖǖ","Ǘ":"Ǘǘ","ǘ":"Ǘǘ","Ǚ":"Ǚǚ","ǚ":"Ǚǚ","Ǜ":"Ǜǜ","ǜ":"Ǜǜ","Ǝ":"Ǝǝ",
"ǝ":"Ǝǝ","Ǟ":"Ǟǟ","ǟ":"Ǟǟ","Ǡ":"Ǡǡ","ǡ":"Ǡǡ","Ǣ":"Ǣǣ","ǣ":"Ǣǣ","Ǥ":"Ǥǥ","ǥ":"Ǥǥ","Ǧ":"Ǧǧ",
"ǧ":"Ǧǧ","Ǩ":"Ǩǩ","ǩ":"Ǩǩ","Ǫ":"Ǫǫ","ǫ":"Ǫǫ","Ǭ":"Ǭǭ","ǭ":"Ǭǭ","Ǯ":"Ǯǯ","ǯ":"Ǯǯ","Ǳ":"Ǳǲǳ",
"ǲ":"Ǳǲǳ","ǳ":"Ǳǲǳ","Ǵ":"Ǵǵ","ǵ":"Ǵǵ","Ǹ":"Ǹǹ","ǹ":"Ǹǹ","Ǻ":"Ǻǻ","ǻ":"Ǻǻ","Ǽ":"Ǽǽ","ǽ":"Ǽǽ",
"Ǿ":"Ǿǿ","ǿ":"Ǿǿ","Ȁ":"Ȁȁ","ȁ":"Ȁȁ","Ȃ":"Ȃȃ","ȃ":"Ȃȃ","Ȅ":"Ȅȅ","ȅ":"Ȅȅ","Ȇ":"Ȇȇ","ȇ":"Ȇȇ",
"Ȉ":"Ȉȉ","ȉ":"Ȉȉ","Ȋ":"Ȋȋ","ȋ":"Ȋȋ","Ȍ":"Ȍȍ","ȍ":"Ȍȍ","Ȏ":"Ȏȏ","ȏ":"Ȏȏ","Ȑ":"Ȑȑ","ȑ":"Ȑȑ",
"Ȓ":"Ȓȓ","ȓ":"Ȓȓ","Ȕ":"Ȕȕ","ȕ":"Ȕȕ","Ȗ":"Ȗȗ","ȗ":"Ȗȗ","Ș":"Șș","ș":"Șș","Ț":"Țț","ț":"Țț",
"Ȝ":"Ȝȝ","ȝ":"Ȝȝ","Ȟ":"Ȟȟ","ȟ":"Ȟȟ","Ȣ":"Ȣȣ","ȣ":"Ȣȣ","Ȥ":"Ȥȥ","ȥ":"Ȥȥ","Ȧ":"Ȧȧ","ȧ":"Ȧȧ",
"Ȩ":"Ȩȩ","ȩ":"Ȩȩ","Ȫ":"Ȫȫ","ȫ":"Ȫȫ","Ȭ":"Ȭȭ","ȭ":"Ȭȭ","Ȯ":"Ȯȯ","ȯ":"Ȯȯ","Ȱ":"Ȱȱ","ȱ":"Ȱȱ",
"Ȳ":"Ȳȳ","ȳ":"Ȳȳ","Ȼ":"Ȼȼ","ȼ":"Ȼȼ","ȿ":"ȿⱾ","Ȿ":"ȿⱾ","ɀ":"ɀⱿ","Ɀ":"ɀⱿ","Ɂ":"Ɂɂ","ɂ":"Ɂɂ",
"Ɇ":"Ɇɇ","ɇ":"Ɇɇ","Ɉ":"Ɉɉ","ɉ":"Ɉɉ","Ɋ":"Ɋɋ","ɋ":"Ɋɋ","Ɍ":"Ɍɍ","ɍ":"Ɍɍ","Ɏ":"Ɏɏ","ɏ":"Ɏɏ",
"ɐ":"ɐⱯ","Ɐ":"ɐⱯ","ɑ":"ɑⱭ","Ɑ":"ɑⱭ","ɒ":"ɒⱰ","Ɒ":"ɒⱰ","Ɓ":"Ɓɓ","ɓ":"Ɓɓ","Ɔ":"Ɔɔ","ɔ":"Ɔɔ",
"Ɖ":"Ɖɖ","ɖ":"Ɖɖ","Ɗ":"Ɗɗ","ɗ":"Ɗɗ","Ə":"Əə","ə":"Əə","Ɛ":"Ɛɛ","ɛ":"Ɛɛ","ɜ":"ɜꞫ","Ɜ":"ɜꞫ",
"Ɠ":"Ɠɠ","ɠ":"Ɠɠ","ɡ":"ɡꞬ","Ɡ":"ɡꞬ","Ɣ":"Ɣɣ","ɣ":"Ɣɣ","ɥ":"ɥꞍ","Ɥ":"ɥꞍ","ɦ":"ɦꞪ","Ɦ":"ɦꞪ",
"Ɨ":"Ɨɨ","ɨ":"Ɨɨ","Ɩ":"Ɩɩ","ɩ":"Ɩɩ","ɪ":"ɪꞮ","Ɪ":"ɪꞮ","ɫ":"ɫⱢ","Ɫ":"ɫⱢ","ɬ":"ɬꞭ","Ɬ":"ɬꞭ",
"Ɯ":"Ɯɯ","ɯ":"Ɯɯ","ɱ":"ɱⱮ","Ɱ":"ɱⱮ","Ɲ":"Ɲɲ","ɲ":"Ɲɲ","Ɵ":"Ɵɵ","ɵ":"Ɵɵ","ɽ":"ɽⱤ","Ɽ":"ɽⱤ",
"Ʀ":"Ʀʀ","ʀ":"Ʀʀ","ʂ":"ʂꟅ","Ʂ":"ʂꟅ","Ʃ":"Ʃʃ","ʃ":"Ʃʃ","ʇ":"ʇꞱ","Ʇ":"ʇꞱ","Ʈ":"Ʈʈ","ʈ":"Ʈʈ",
"Ʉ":"Ʉʉ","ʉ":"Ʉʉ","Ʊ":"Ʊʊ","ʊ":"Ʊʊ","Ʋ":"Ʋʋ","ʋ":"Ʋʋ","Ʌ":"Ʌʌ","ʌ":"Ʌʌ","Ʒ":"Ʒʒ","ʒ":"Ʒʒ",
"ʝ":"ʝꞲ","Ʝ":"ʝꞲ","ʞ":"ʞꞰ","Ʞ":"ʞꞰ","Ͱ":"Ͱͱ","ͱ":"Ͱͱ","Ͳ":"Ͳͳ","ͳ":"Ͳͳ","Ͷ":"Ͷͷ","ͷ":"Ͷͷ",
"ͻ":"ͻϽ","Ͻ":"ͻϽ","ͼ":"ͼϾ","Ͼ":"ͼϾ","ͽ":"ͽϿ","Ͽ":"ͽϿ","Ά":"Άά","ά":"Άά","Έ":"Έέ","έ":"Έέ",
"Ή":"Ήή","ή":"Ήή","Ί":"Ίί","ί":"Ίί","Α":"Αα","α":"Αα","Β":"Ββϐ","β":"Ββϐ","ϐ":"Ββϐ","Γ":"Γγ",
"γ":"Γγ","Δ":"Δδ","δ":"Δδ","Ε":"Εεϵ","ε":"Εεϵ","ϵ":"Εεϵ","Ζ":"Ζζ","ζ":"Ζζ","Η":"Ηη","η":"Ηη",
"Θ":"Θθϑϴ","θ":"Θθϑϴ","ϑ":"Θθϑϴ","ϴ":"Θθϑϴ","ͅ":"ͅΙιι","Ι":"ͅΙιι","ι":"ͅΙιι","ι":"ͅΙιι",
"Κ":"Κκϰ","κ":"Κκϰ","ϰ":"Κκϰ","Λ":"Λλ","λ":"Λλ","µ":"µΜμ","Μ":"µΜμ","μ":"µΜμ","Ν":"Νν","ν":"Νν",
"Ξ":"Ξξ","ξ":"Ξξ","Ο":"Οο","ο":"Οο","Π":"Ππϖ","π":"Ππϖ","ϖ":"Ππϖ","Ρ":"Ρρϱ","ρ":"Ρρϱ","ϱ":"Ρρϱ",
"Σ":"Σςσ","ς":"Σςσ","σ":"Σςσ","Τ":"Ττ","τ":"Ττ","Υ":"Υυ","υ":"Υυ","Φ":"Φφϕ","φ":"Φφϕ","ϕ":"Φφϕ",
"Χ":"Χχ","χ":"Χχ","Ψ":"Ψψ","ψ":"Ψψ","Ω":"ΩωΩ","ω":"ΩωΩ","Ω":"ΩωΩ","Ϊ":"Ϊϊ","ϊ":"Ϊϊ","Ϋ":"Ϋϋ",
"ϋ":"Ϋϋ","Ό":"Όό","ό":"Όό","Ύ":"Ύύ","ύ":"Ύύ","Ώ":"Ώώ","ώ":"Ώώ","Ϗ":"Ϗϗ","ϗ":"Ϗϗ","Ϙ":"Ϙϙ",
"ϙ":"Ϙϙ","Ϛ":"Ϛϛ","ϛ":"Ϛϛ","Ϝ":"Ϝϝ","ϝ":"Ϝϝ","Ϟ":"Ϟϟ","ϟ":"Ϟϟ","Ϡ":"Ϡϡ","ϡ":"Ϡϡ","Ϣ":"Ϣϣ",
"ϣ":"Ϣϣ","Ϥ":"Ϥϥ","ϥ":"Ϥϥ","Ϧ":"Ϧϧ","ϧ":"Ϧϧ","Ϩ":"Ϩϩ","ϩ":"Ϩϩ","Ϫ":"Ϫϫ","ϫ":"Ϫϫ","Ϭ":"Ϭϭ",
"ϭ":"Ϭϭ","Ϯ":"Ϯϯ","ϯ":"Ϯϯ","ϲ":"ϲϹ","Ϲ":"ϲϹ","Ϳ":"Ϳϳ","ϳ":"Ϳϳ","Ϸ":"Ϸϸ","ϸ":"Ϸϸ","Ϻ":"Ϻϻ",
"ϻ":"Ϻϻ","А":"Аа","а":"Аа","Б":"Бб","б":"Бб","В":"Ввᲀ","в":"Ввᲀ","ᲀ":"Ввᲀ","Г":"Гг","г":"Гг",
"Д":"Ддᲁ","д":"Ддᲁ","ᲁ":"Ддᲁ","Е":"Ее","е":"Ее","Ж":"Жж","ж":"Жж","З":"Зз","з":"Зз","И":"Ии",
"и":"Ии","Й":"Йй","й":"Йй","К":"Кк","к":"Кк","Л":"Лл","л":"Лл","М":"Мм","м":"Мм","Н":"Нн",
"н":"Нн","О":"Ооᲂ","о":"Ооᲂ","ᲂ":"Ооᲂ","П":"Пп","п":"Пп","Р":"Рр","р":"Рр","С":"Ссᲃ","с":"Ссᲃ",
"ᲃ":"Ссᲃ","Т":"Ттᲄᲅ","т":"Ттᲄᲅ","ᲄ":"Ттᲄᲅ","ᲅ":"Ттᲄᲅ","У":"Уу","у":"Уу","Ф":"Фф","ф":"Фф",
"Х":"Хх","х":"Хх","Ц":"Цц","ц":"Цц","Ч":"Чч","ч":"Чч","Ш":"Шш","ш":"Шш","Щ":"Щщ","щ":"Щщ",
"Ъ":"Ъъᲆ","ъ":"Ъъᲆ","ᲆ":"Ъъᲆ","Ы":"Ыы","ы":"Ыы","Ь":"Ьь","ь":"Ьь","Э":"Ээ","э":"Ээ","Ю":"Юю",
"ю":"Юю","Я":"Яя","я":"Яя","Ѐ":"Ѐѐ","ѐ":"Ѐѐ","Ё":"Ёё","ё":"Ёё","Ђ":"Ђђ","ђ":"Ђђ","Ѓ":"Ѓѓ",
"ѓ":"Ѓѓ","Є":"Єє","є":"Єє","Ѕ":"Ѕѕ","ѕ":"Ѕѕ","І":"Іі","і":"Іі","Ї":"Її","ї":"Її","Ј":"Јј",
"ј":"Јј","Љ":"Љљ","љ":"Љљ","Њ":"Њњ","њ":"Њњ","Ћ":"Ћћ","ћ":"Ћћ","Ќ":"Ќќ","ќ":"Ќќ","Ѝ":"Ѝѝ",
"ѝ":"Ѝѝ","Ў":"Ўў","ў":"Ўў","Џ":"Џџ","џ":"Џџ","Ѡ":"Ѡѡ","ѡ":"Ѡѡ","Ѣ":"Ѣѣᲇ","ѣ":"Ѣѣᲇ","ᲇ":"Ѣѣᲇ",
"Ѥ":"Ѥѥ","ѥ":"Ѥѥ","Ѧ":"Ѧѧ","ѧ":"Ѧѧ","Ѩ":"Ѩѩ","ѩ":"Ѩѩ","Ѫ":"Ѫѫ","ѫ":"Ѫѫ","Ѭ":"Ѭѭ","ѭ":"Ѭѭ",
"Ѯ":"Ѯѯ","ѯ":"Ѯѯ","Ѱ":"Ѱѱ","ѱ":"Ѱѱ","Ѳ":"Ѳѳ","ѳ":"Ѳѳ","Ѵ":"Ѵѵ","ѵ":"Ѵѵ","Ѷ":"Ѷѷ","ѷ":"Ѷѷ",
"Ѹ":"Ѹѹ","ѹ":"Ѹѹ","Ѻ":"Ѻѻ","ѻ":"Ѻѻ","Ѽ":"Ѽѽ","ѽ":"Ѽѽ","Ѿ":"Ѿѿ","ѿ":"Ѿѿ","Ҁ":"Ҁҁ","ҁ":"Ҁҁ",
"Ҋ":"Ҋҋ","ҋ":"Ҋҋ","Ҍ":"Ҍҍ","ҍ":"Ҍҍ","Ҏ":"Ҏҏ","ҏ":"Ҏҏ","Ґ":"Ґґ","ґ":"Ґґ","Ғ":"Ғғ","ғ":"Ғғ",
"Ҕ":"Ҕҕ","ҕ":"Ҕҕ","Җ":"Җҗ","җ":"Җҗ","Ҙ":"Ҙҙ","ҙ":"Ҙҙ","Қ":"Ққ","қ":"Ққ","Ҝ":"Ҝҝ","ҝ":"Ҝҝ",
"Ҟ":"Ҟҟ","ҟ":"Ҟҟ","Ҡ":"Ҡҡ","ҡ":"Ҡҡ","Ң":"Ңң","ң":"Ңң","Ҥ":"Ҥҥ","ҥ":"Ҥҥ","Ҧ":"Ҧҧ","ҧ":"Ҧҧ",
"Ҩ":"Ҩҩ","ҩ":"Ҩҩ","Ҫ":"Ҫҫ","ҫ":"Ҫҫ","Ҭ":"Ҭҭ","ҭ":"Ҭҭ","Ү":"Үү","ү":"Үү","Ұ":"Ұұ","ұ":"Ұұ",
"Ҳ":"Ҳҳ","ҳ":"Ҳҳ","Ҵ":"Ҵҵ","ҵ":"Ҵҵ","Ҷ":"Ҷҷ","ҷ":"Ҷҷ","Ҹ":"Ҹҹ","ҹ":"Ҹҹ","Һ":"Һһ","һ":"Һһ",
"Ҽ":"Ҽҽ","ҽ":"Ҽҽ","Ҿ":"Ҿҿ","ҿ":"Ҿҿ","Ӂ":"Ӂӂ","ӂ":"Ӂӂ","Ӄ":"Ӄӄ","ӄ":"Ӄӄ","Ӆ":"Ӆӆ","ӆ":"Ӆӆ",
"Ӈ":"Ӈӈ","ӈ":"Ӈӈ","Ӊ":"Ӊӊ","ӊ":"Ӊӊ","Ӌ":"Ӌӌ","ӌ":"Ӌӌ","Ӎ":"Ӎӎ","ӎ":"Ӎӎ","Ӏ":"Ӏӏ","ӏ":"Ӏӏ",
"Ӑ":"Ӑӑ","ӑ":"Ӑӑ","Ӓ":"Ӓӓ","ӓ":"Ӓӓ","Ӕ":"Ӕӕ","ӕ":"Ӕӕ","Ӗ":"Ӗӗ","ӗ":"Ӗӗ","Ә":"Әә","ә":"Әә",
"Ӛ":"Ӛӛ","ӛ":"Ӛӛ","Ӝ":"Ӝӝ","ӝ":"Ӝӝ","Ӟ":"Ӟӟ","ӟ":"Ӟӟ","Ӡ":"Ӡӡ","ӡ":"Ӡӡ","Ӣ":"Ӣӣ","ӣ":"Ӣӣ",
"Ӥ":"Ӥӥ","ӥ":"Ӥӥ","Ӧ":"Ӧӧ","ӧ":"Ӧӧ","Ө":"Өө","ө":"Өө","Ӫ":"Ӫӫ","ӫ":"Ӫӫ","Ӭ":"Ӭӭ","ӭ":"Ӭӭ",
"Ӯ":"Ӯӯ","ӯ":"Ӯӯ","Ӱ":"Ӱӱ","ӱ":"Ӱӱ","Ӳ":"Ӳӳ","ӳ":"Ӳӳ","Ӵ":"Ӵӵ","ӵ":"Ӵӵ","Ӷ":"Ӷӷ","ӷ":"Ӷӷ",
"Ӹ":"Ӹӹ","ӹ":"Ӹӹ","Ӻ":"Ӻӻ","ӻ":"Ӻӻ","Ӽ":"Ӽӽ","ӽ":"Ӽӽ","Ӿ":"Ӿӿ","ӿ":"Ӿӿ","Ԁ":"Ԁԁ","ԁ":"Ԁԁ",
"Ԃ":"Ԃԃ","ԃ":"Ԃԃ","Ԅ":"Ԅԅ","ԅ":"Ԅԅ","Ԇ":"Ԇԇ","ԇ":"Ԇԇ","Ԉ":"Ԉԉ","ԉ":"Ԉԉ","Ԋ":"Ԋԋ","ԋ":"Ԋԋ",
"Ԍ":"Ԍԍ","ԍ":"Ԍԍ","Ԏ":"Ԏԏ","ԏ":"Ԏԏ","Ԑ":"Ԑԑ","ԑ":"Ԑԑ","Ԓ":"Ԓԓ","ԓ":"Ԓԓ","Ԕ":"Ԕԕ","ԕ":"Ԕԕ",
"Ԗ":"Ԗԗ","ԗ":"Ԗԗ","Ԙ":"Ԙԙ","ԙ":"Ԙԙ","Ԛ":"Ԛԛ","ԛ":"Ԛԛ","Ԝ":"Ԝԝ","ԝ":"Ԝԝ","Ԟ":"Ԟԟ","ԟ":"Ԟԟ",
"Ԡ":"Ԡԡ","ԡ":"Ԡԡ","Ԣ":"Ԣԣ","ԣ":"Ԣԣ","Ԥ":"Ԥԥ","ԥ":"Ԥԥ","Ԧ":"Ԧԧ","ԧ":"Ԧԧ","Ԩ":"Ԩԩ","ԩ":"Ԩԩ",
"Ԫ":"Ԫԫ","ԫ":"Ԫԫ","Ԭ":"Ԭԭ","ԭ":"Ԭԭ","Ԯ":"Ԯԯ","ԯ":"Ԯԯ","Ա":"Աա","ա":"Աա","Բ":"Բբ","բ":"Բբ",
"Գ":"Գգ","գ":"Գգ","Դ":"Դդ","դ":"Դդ","Ե":"Եե","ե":"Եե","Զ":"Զզ","զ":"Զզ","Է":"Էէ","է":"Էէ",
"Ը":"Ըը","ը":"Ըը","Թ":"Թթ","թ":"Թթ","Ժ":"Ժժ","ժ":"Ժժ","Ի":"Իի","ի":"Իի","Լ":"Լլ","լ":"Լլ",
"Խ":"Խխ","խ":"Խխ","Ծ":"Ծծ","ծ":"Ծծ","Կ":"Կկ","կ":"Կկ","Հ":"Հհ","հ":"Հհ","Ձ":"Ձձ","ձ":"Ձձ",
"Ղ":"Ղղ","ղ":"Ղղ","Ճ":"Ճճ","ճ":"Ճճ","Մ":"Մմ","մ":"Մմ","Յ":"Յյ","յ":"Յյ","Ն":"Նն","ն":"Նն",
"Շ":"Շշ","շ":"Շշ","Ո":"Ոո","ո":"Ոո","Չ":"Չչ","չ":"Չչ","Պ":"Պպ","պ":"Պպ","Ջ":"Ջջ","ջ":"Ջջ",
"Ռ":"Ռռ","ռ":"Ռռ","Ս":"Սս","ս":"Սս","Վ":"Վվ","վ":"Վվ","Տ":"Տտ","տ":"Տտ","Ր":"Րր","ր":"Րր",
"Ց":"Ցց","ց":"Ցց","Ւ":"Ււ","ւ":"Ււ","Փ":"Փփ","փ":"Փփ","Ք":"Քք","ք":"Քք","Օ":"Օօ","օ":"Օօ",
"Ֆ":"Ֆֆ","ֆ":"Ֆֆ","ა":"აᲐ","Ა":"აᲐ","ბ":"ბᲑ","Ბ":"ბᲑ","გ":"გᲒ","Გ":"გᲒ","დ":"დᲓ","Დ":"დᲓ",
"ე":"ეᲔ","Ე":"ეᲔ","ვ":"ვᲕ","Ვ":"ვᲕ","ზ":"ზᲖ","Ზ":"ზᲖ","თ":"თᲗ","Თ":"თᲗ","ი":"იᲘ","Ი":"იᲘ",
"კ":"კᲙ","Კ":"კᲙ","ლ":"ლᲚ","Ლ":"ლᲚ","მ":"მᲛ","Მ":"მᲛ","ნ":"ნᲜ","Ნ":"ნᲜ","ო":"ოᲝ","Ო":"ოᲝ",
"პ":"პᲞ","Პ":"პᲞ","ჟ":"ჟᲟ","Ჟ":"ჟᲟ","რ":"რᲠ","Რ":"რᲠ","ს":"სᲡ","Ს":"სᲡ","ტ":"ტᲢ","Ტ":"ტᲢ",
"უ":"უᲣ","Უ":"უᲣ","ფ":"ფᲤ","Ფ":"ფᲤ","ქ":"ქᲥ","Ქ":"ქᲥ","ღ":"ღᲦ","Ღ":"ღᲦ","ყ":"ყᲧ","Ყ":"ყᲧ",
"შ":"შᲨ","Შ":"შᲨ","ჩ":"ჩᲩ","Ჩ":"ჩᲩ","ც":"ცᲪ","Ც":"ცᲪ","ძ":"ძᲫ","Ძ":"ძᲫ","წ":"წᲬ","Წ":"წᲬ",
"ჭ":"ჭᲭ","Ჭ":"ჭᲭ","ხ":"ხᲮ","Ხ":"ხᲮ","ჯ":"ჯᲯ","Ჯ":"ჯᲯ","ჰ":"ჰᲰ","Ჰ":"ჰᲰ","ჱ":"ჱᲱ","Ჱ":"ჱᲱ",
"ჲ":"ჲᲲ","Ჲ":"ჲᲲ","ჳ":"ჳᲳ","Ჳ":"ჳᲳ","ჴ":"ჴᲴ","Ჴ":"ჴᲴ","ჵ":"ჵᲵ","Ჵ":"ჵᲵ","ჶ":"ჶᲶ","Ჶ":"ჶᲶ",
"ჷ":"ჷᲷ","Ჷ":"ჷᲷ","ჸ":"ჸᲸ","Ჸ":"ჸᲸ","ჹ":"ჹᲹ","Ჹ":"ჹᲹ","ჺ":"ჺᲺ","Ჺ":"ჺᲺ","ჽ":"ჽᲽ","Ჽ":"ჽᲽ",
"ჾ":"ჾᲾ","Ჾ":"ჾᲾ","ჿ":"ჿᲿ","Ჿ":"ჿᲿ","Ꭰ":"Ꭰꭰ","ꭰ":"Ꭰꭰ","Ꭱ":"Ꭱꭱ","ꭱ":"Ꭱꭱ","Ꭲ":"Ꭲꭲ","ꭲ":"Ꭲꭲ",
"Ꭳ":"Ꭳꭳ","ꭳ":"Ꭳꭳ","Ꭴ":"Ꭴꭴ","ꭴ":"Ꭴꭴ","Ꭵ":"Ꭵꭵ","ꭵ":"Ꭵꭵ","Ꭶ":"Ꭶꭶ","ꭶ":"Ꭶꭶ","Ꭷ":"Ꭷꭷ","ꭷ":"Ꭷꭷ",
"Ꭸ":"Ꭸꭸ","ꭸ":"Ꭸꭸ","Ꭹ":"Ꭹꭹ","ꭹ":"Ꭹꭹ","Ꭺ":"Ꭺꭺ","ꭺ":"Ꭺꭺ","Ꭻ":"Ꭻꭻ","ꭻ":"Ꭻꭻ","Ꭼ":"Ꭼꭼ","ꭼ":"Ꭼꭼ",
"Ꭽ":"Ꭽꭽ","ꭽ":"Ꭽꭽ","Ꭾ":"Ꭾꭾ","ꭾ":"Ꭾꭾ","Ꭿ":"Ꭿꭿ","ꭿ":"Ꭿꭿ","Ꮀ":"Ꮀꮀ","ꮀ":"Ꮀꮀ","Ꮁ":"Ꮁꮁ","ꮁ":"Ꮁꮁ",
"Ꮂ":"Ꮂꮂ","ꮂ":"Ꮂꮂ","Ꮃ":"Ꮃꮃ","ꮃ":"Ꮃꮃ","Ꮄ":"Ꮄꮄ","ꮄ":"Ꮄꮄ","Ꮅ":"Ꮅꮅ","ꮅ":"Ꮅꮅ","Ꮆ":"Ꮆꮆ","ꮆ":"Ꮆꮆ",
"Ꮇ":"Ꮇꮇ","ꮇ":"Ꮇꮇ","Ꮈ":"Ꮈꮈ","ꮈ":"Ꮈꮈ","Ꮉ":"Ꮉꮉ","ꮉ":"Ꮉꮉ","Ꮊ":"Ꮊꮊ","ꮊ":"Ꮊꮊ","Ꮋ":"Ꮋꮋ","ꮋ":"Ꮋꮋ",
"Ꮌ":"Ꮌꮌ","ꮌ":"Ꮌꮌ","Ꮍ":"Ꮍꮍ","ꮍ":"Ꮍꮍ","Ꮎ":"Ꮎꮎ","ꮎ":"Ꮎꮎ","Ꮏ":"Ꮏꮏ","ꮏ":"Ꮏꮏ","Ꮐ":"Ꮐꮐ","ꮐ":"Ꮐꮐ",
"Ꮑ":"Ꮑꮑ","ꮑ":"Ꮑꮑ","Ꮒ":"Ꮒꮒ","ꮒ":"Ꮒꮒ","Ꮓ":"Ꮓꮓ","ꮓ":"Ꮓꮓ","Ꮔ":"Ꮔꮔ","ꮔ":"Ꮔꮔ","Ꮕ":"Ꮕꮕ","ꮕ":"Ꮕꮕ",
"Ꮖ":"Ꮖꮖ","ꮖ":"Ꮖꮖ","Ꮗ":"Ꮗꮗ","ꮗ":"Ꮗꮗ","Ꮘ":"Ꮘꮘ","ꮘ":"Ꮘꮘ","Ꮙ":"Ꮙꮙ","ꮙ":"Ꮙꮙ","Ꮚ":"Ꮚꮚ","ꮚ":"Ꮚꮚ",
"Ꮛ":"Ꮛꮛ","ꮛ":"Ꮛꮛ","Ꮜ":"Ꮜꮜ","ꮜ":"Ꮜꮜ","Ꮝ":"Ꮝꮝ","ꮝ":"Ꮝꮝ","Ꮞ":"Ꮞꮞ","ꮞ":"Ꮞꮞ","Ꮟ":"Ꮟꮟ","ꮟ":"Ꮟꮟ",
"Ꮠ":"Ꮠꮠ","ꮠ":"Ꮠꮠ","Ꮡ":"Ꮡꮡ","ꮡ":"Ꮡꮡ","Ꮢ":"Ꮢꮢ","ꮢ":"Ꮢꮢ","Ꮣ":"Ꮣꮣ","ꮣ":"Ꮣꮣ","Ꮤ":"Ꮤꮤ","ꮤ":"Ꮤꮤ",
"Ꮥ":"Ꮥꮥ","ꮥ":"Ꮥꮥ","Ꮦ":"Ꮦꮦ","ꮦ":"Ꮦꮦ","Ꮧ":"Ꮧꮧ","ꮧ":"Ꮧꮧ","Ꮨ":"Ꮨꮨ","ꮨ":"Ꮨꮨ","Ꮩ":"Ꮩꮩ","ꮩ":"Ꮩꮩ",
"Ꮪ":"Ꮪꮪ","ꮪ":"Ꮪꮪ","Ꮫ":"Ꮫꮫ","ꮫ":"Ꮫꮫ","Ꮬ":"Ꮬꮬ","ꮬ":"Ꮬꮬ","Ꮭ":"Ꮭꮭ","ꮭ":"Ꮭꮭ","Ꮮ":"Ꮮꮮ","ꮮ":"Ꮮꮮ",
"Ꮯ":"Ꮯꮯ","ꮯ":"Ꮯꮯ","Ꮰ":"Ꮰꮰ","ꮰ":"Ꮰꮰ","Ꮱ":"Ꮱꮱ","ꮱ":"Ꮱꮱ","Ꮲ":"Ꮲꮲ","ꮲ":"Ꮲꮲ","Ꮳ":"Ꮳꮳ","ꮳ":"Ꮳꮳ",
"Ꮴ":"Ꮴꮴ","ꮴ":"Ꮴꮴ","Ꮵ":"Ꮵꮵ","ꮵ":"Ꮵꮵ","Ꮶ":"Ꮶꮶ","ꮶ":"Ꮶꮶ","Ꮷ":"Ꮷꮷ","ꮷ":"Ꮷꮷ","Ꮸ":"Ꮸꮸ","ꮸ":"Ꮸꮸ",
"Ꮹ":"Ꮹꮹ","ꮹ":"Ꮹꮹ","Ꮺ":"Ꮺꮺ","ꮺ":"Ꮺꮺ","Ꮻ":"Ꮻꮻ","ꮻ":"Ꮻꮻ","Ꮼ":"Ꮼꮼ","ꮼ":"Ꮼꮼ","Ꮽ":"Ꮽꮽ","ꮽ":"Ꮽꮽ",
"Ꮾ":"Ꮾꮾ","ꮾ":"Ꮾꮾ","Ꮿ":"Ꮿꮿ","ꮿ":"Ꮿꮿ","Ᏸ":"Ᏸᏸ","ᏸ":"Ᏸᏸ","Ᏹ":"Ᏹᏹ","ᏹ":"Ᏹᏹ","Ᏺ":"Ᏺᏺ","ᏺ":"Ᏺᏺ",
"Ᏻ":"Ᏻᏻ","ᏻ":"Ᏻᏻ","Ᏼ":"Ᏼᏼ","ᏼ":"Ᏼᏼ","Ᏽ":"Ᏽᏽ","ᏽ":"Ᏽᏽ","ᵹ":"ᵹꝽ","Ᵹ":"ᵹꝽ","ᵽ":"ᵽⱣ","Ᵽ":"ᵽⱣ",
"ᶎ":"ᶎꟆ","Ᶎ":"ᶎꟆ","Ḁ":"Ḁḁ","ḁ":"Ḁḁ","Ḃ":"Ḃḃ","ḃ":"Ḃḃ","Ḅ":"Ḅḅ","ḅ":"Ḅḅ","Ḇ":"Ḇḇ","ḇ":"Ḇḇ",
"Ḉ":"Ḉḉ","ḉ":"Ḉḉ","Ḋ":"Ḋḋ","ḋ":"Ḋḋ","Ḍ":"Ḍḍ","ḍ":"Ḍḍ","Ḏ":"Ḏḏ","ḏ":"Ḏḏ","Ḑ":"Ḑḑ","ḑ":"Ḑḑ",
"Ḓ":"Ḓḓ","ḓ":"Ḓḓ","Ḕ":"Ḕḕ","ḕ":"Ḕḕ","Ḗ":"Ḗḗ","ḗ":"Ḗḗ","Ḙ":"Ḙḙ","ḙ":"Ḙḙ","Ḛ":"Ḛḛ","ḛ":"Ḛḛ",
"Ḝ":"Ḝḝ","ḝ":"Ḝḝ","Ḟ":"Ḟḟ","ḟ":"Ḟḟ","Ḡ":"Ḡḡ","ḡ":"Ḡḡ","Ḣ":"Ḣḣ","ḣ":"Ḣḣ","Ḥ":"Ḥḥ","ḥ":"Ḥḥ",
"Ḧ":"Ḧḧ","ḧ":"Ḧḧ","Ḩ":"Ḩḩ","ḩ":"Ḩḩ","Ḫ":"Ḫḫ","ḫ":"Ḫḫ","Ḭ":"Ḭḭ","ḭ":"Ḭḭ","Ḯ":"Ḯḯ","ḯ":"Ḯḯ",
"Ḱ":"Ḱḱ","ḱ":"Ḱḱ","Ḳ":"Ḳḳ","ḳ":"Ḳḳ","Ḵ":"Ḵḵ","ḵ":"Ḵḵ","Ḷ":"Ḷḷ","ḷ":"Ḷḷ","Ḹ":"Ḹḹ","ḹ":"Ḹḹ",
"Ḻ":"Ḻḻ","ḻ":"Ḻḻ","Ḽ":"Ḽḽ","ḽ":"Ḽḽ","Ḿ":"Ḿḿ","ḿ":"Ḿḿ","Ṁ":"Ṁṁ","ṁ":"Ṁṁ","Ṃ":"Ṃṃ","ṃ":"Ṃṃ",
"Ṅ":"Ṅṅ","ṅ":"Ṅṅ","Ṇ":"Ṇṇ","ṇ":"Ṇṇ","Ṉ":"Ṉṉ","ṉ":"Ṉṉ","Ṋ":"Ṋṋ","ṋ":"Ṋṋ","Ṍ":"Ṍṍ","ṍ":"Ṍṍ",
"Ṏ":"Ṏṏ","ṏ":"Ṏṏ","Ṑ":"Ṑṑ","ṑ":"Ṑṑ","Ṓ":"Ṓṓ","ṓ":"Ṓṓ","Ṕ":"Ṕṕ","ṕ":"Ṕṕ","Ṗ":"Ṗṗ","ṗ":"Ṗṗ",
"Ṙ":"Ṙṙ","ṙ":"Ṙṙ","Ṛ":"Ṛṛ","ṛ":"Ṛṛ","Ṝ":"Ṝṝ","ṝ":"Ṝṝ","Ṟ":"Ṟṟ","ṟ":"Ṟṟ","Ṡ":"Ṡṡẛ","ṡ":"Ṡṡẛ",
"ẛ":"Ṡṡẛ","Ṣ":"Ṣṣ","ṣ":"Ṣṣ","Ṥ":"Ṥṥ","ṥ":"Ṥṥ","Ṧ":"Ṧṧ","ṧ":"Ṧṧ","Ṩ":"Ṩṩ","ṩ":"Ṩṩ","Ṫ":"Ṫṫ",
"ṫ":"Ṫṫ","Ṭ":"Ṭṭ","ṭ":"Ṭṭ","Ṯ":"Ṯṯ","ṯ":"Ṯṯ","Ṱ":"Ṱṱ","ṱ":"Ṱṱ","Ṳ":"Ṳṳ","ṳ":"Ṳṳ","Ṵ":"Ṵṵ",
"ṵ":"Ṵṵ","Ṷ":"Ṷṷ","ṷ":"Ṷṷ","Ṹ":"Ṹṹ","ṹ":"Ṹṹ","Ṻ":"Ṻṻ","ṻ":"Ṻṻ","Ṽ":"Ṽṽ","ṽ":"Ṽṽ","Ṿ":"Ṿṿ",
"ṿ":"Ṿṿ","Ẁ":"Ẁẁ","ẁ":"Ẁẁ","Ẃ":"Ẃẃ","ẃ":"Ẃẃ","Ẅ":"Ẅẅ","ẅ":"Ẅẅ","Ẇ":"Ẇẇ","ẇ":"Ẇẇ","Ẉ":"Ẉẉ",
"ẉ":"Ẉẉ","Ẋ":"Ẋẋ","ẋ":"Ẋẋ","Ẍ":"Ẍẍ","ẍ":"Ẍẍ","Ẏ":"Ẏẏ","ẏ":"Ẏẏ","Ẑ":"Ẑẑ","ẑ":"Ẑẑ","Ẓ":"Ẓẓ",
"ẓ":"Ẓẓ","Ẕ":"Ẕẕ","ẕ":"Ẕẕ","Ạ":"Ạạ","ạ":"Ạạ","Ả":"Ảả","ả":"Ảả","Ấ":"Ấấ","ấ":"Ấấ","Ầ":"Ầầ",
"ầ":"Ầầ","Ẩ":"Ẩẩ","ẩ":"Ẩẩ","Ẫ":"Ẫẫ","ẫ":"Ẫẫ","Ậ":"Ậậ","ậ":"Ậậ","Ắ":"Ắắ","ắ":"Ắắ","Ằ":"Ằằ",
"ằ":"Ằằ","Ẳ":"Ẳẳ","ẳ":"Ẳẳ","Ẵ":"Ẵẵ","ẵ":"Ẵẵ","Ặ":"Ặặ","ặ":"Ặặ","Ẹ":"Ẹẹ","ẹ":"Ẹẹ","Ẻ":"Ẻẻ",
"ẻ":"Ẻẻ","Ẽ":"Ẽẽ","ẽ":"Ẽẽ","Ế":"Ếế","ế":"Ếế","Ề":"Ềề","ề":"Ềề","Ể":"Ểể","ể":"Ểể","Ễ":"Ễễ",
"ễ":"Ễễ","Ệ":"Ệệ","ệ":"Ệệ","Ỉ":"Ỉỉ","ỉ":"Ỉỉ","Ị":"Ịị","ị":"Ịị","Ọ":"Ọọ","ọ":"Ọọ","Ỏ":"Ỏỏ",
"ỏ":"Ỏỏ","Ố":"Ốố","ố":"Ốố","Ồ":"Ồồ","ồ":"Ồồ","Ổ":"Ổổ","ổ":"Ổổ","Ỗ":"Ỗỗ","ỗ":"Ỗỗ","Ộ":"Ộộ",
"ộ":"Ộộ","Ớ":"Ớớ","ớ":"Ớớ","Ờ":"Ờờ","ờ":"Ờờ","Ở":"Ởở","ở":"Ởở","Ỡ":"Ỡỡ","ỡ":"Ỡỡ","Ợ":"Ợợ",
"ợ":"Ợợ","Ụ":"Ụụ","ụ":"Ụụ","Ủ":"Ủủ","ủ":"Ủủ","Ứ":"Ứứ","ứ":"Ứứ","Ừ":"Ừừ","ừ":"Ừừ","Ử":"Ửử",
"ử":"Ửử","Ữ":"Ữữ","ữ":"Ữữ","Ự":"Ựự","ự":"Ựự","Ỳ":"Ỳỳ","ỳ":"Ỳỳ","Ỵ":"Ỵỵ","ỵ":"Ỵỵ","Ỷ":"Ỷỷ",
"ỷ":"Ỷỷ","Ỹ":"Ỹỹ","ỹ":"Ỹỹ","Ỻ":"Ỻỻ","ỻ":"Ỻỻ","Ỽ":"Ỽỽ","ỽ":"Ỽỽ","Ỿ":"Ỿỿ","ỿ":"Ỿỿ","ἀ":"ἀἈ",
"Ἀ":"ἀἈ","ἁ":"ἁἉ","Ἁ":"ἁἉ","ἂ":"ἂἊ","Ἂ":"ἂἊ","ἃ":"ἃἋ","Ἃ":"ἃἋ","ἄ":"ἄἌ","Ἄ":"ἄἌ","ἅ":"ἅἍ",
"Ἅ":"ἅἍ","ἆ":"ἆἎ","Ἆ":"ἆἎ","ἇ":"ἇἏ","Ἇ":"ἇἏ","ἐ":"ἐἘ","Ἐ":"ἐἘ","ἑ":"ἑἙ","Ἑ":"ἑἙ","ἒ":"ἒἚ",
"Ἒ":"ἒἚ","ἓ":"ἓἛ","Ἓ":"ἓἛ","ἔ":"ἔἜ","Ἔ":"ἔἜ","ἕ":"ἕἝ","Ἕ":"ἕἝ","ἠ":"ἠἨ","Ἠ":"ἠἨ","ἡ":"ἡἩ",
"Ἡ":"ἡἩ","ἢ":"ἢἪ","Ἢ":"ἢἪ","ἣ":"ἣἫ","Ἣ":"ἣἫ","ἤ":"ἤἬ","Ἤ":"ἤἬ","ἥ":"ἥἭ","Ἥ":"ἥἭ","ἦ":"ἦἮ",
"Ἦ":"ἦἮ","ἧ":"ἧἯ","Ἧ":"ἧἯ","ἰ":"ἰἸ","Ἰ":"ἰἸ","ἱ":"ἱἹ","Ἱ":"ἱἹ","ἲ":"ἲἺ","Ἲ":"ἲἺ","ἳ":"ἳἻ",
"Ἳ":"ἳἻ","ἴ":"ἴἼ","Ἴ":"ἴἼ","ἵ":"ἵἽ","Ἵ":"ἵἽ","ἶ":"ἶἾ","Ἶ":"ἶἾ","ἷ":"ἷἿ","Ἷ":"ἷἿ","ὀ":"ὀὈ",
"Ὀ":"ὀὈ","ὁ":"ὁὉ","Ὁ":"ὁὉ","ὂ":"ὂὊ","Ὂ":"ὂὊ","ὃ":"ὃὋ","Ὃ":"ὃὋ","ὄ":"ὄὌ","Ὄ":"ὄὌ","ὅ":"ὅὍ",
"Ὅ":"ὅὍ","ὑ":"ὑὙ","Ὑ":"ὑὙ","ὓ":"ὓὛ","Ὓ":"ὓὛ","ὕ":"ὕὝ","Ὕ":"ὕὝ","ὗ":"ὗὟ","Ὗ":"ὗὟ","ὠ":"ὠὨ",
"Ὠ":"ὠὨ","ὡ":"ὡὩ","Ὡ":"ὡὩ","ὢ":"ὢὪ","Ὢ":"ὢὪ","ὣ":"ὣὫ","Ὣ":"ὣὫ","ὤ":"ὤὬ","Ὤ":"ὤὬ","ὥ":"ὥὭ",
"Ὥ":"ὥὭ","ὦ":"ὦὮ","Ὦ":"ὦὮ","ὧ":"ὧὯ","Ὧ":"ὧὯ","ὰ":"ὰᾺ","Ὰ":"ὰᾺ","ά":"άΆ","Ά":"άΆ","ὲ":"ὲῈ",
"Ὲ":"ὲῈ","έ":"έΈ","Έ":"έΈ","ὴ":"ὴῊ","Ὴ":"ὴῊ","ή":"ήΉ","Ή":"ήΉ","ὶ":"ὶῚ","Ὶ":"ὶῚ","ί":"ίΊ",
"Ί":"ίΊ","ὸ":"ὸῸ","Ὸ":"ὸῸ","ό":"όΌ","Ό":"όΌ","ὺ":"ὺῪ","Ὺ":"ὺῪ","ύ":"ύΎ","Ύ":"ύΎ","ὼ":"ὼῺ",
"Ὼ":"ὼῺ","ώ":"ώΏ","Ώ":"ώΏ","ᾀ":"ᾀᾈ","ᾈ":"ᾀᾈ","ᾁ":"ᾁᾉ","ᾉ":"ᾁᾉ","ᾂ":"ᾂᾊ","ᾊ":"ᾂᾊ","ᾃ":"ᾃᾋ",
"ᾋ":"ᾃᾋ","ᾄ":"ᾄᾌ","ᾌ":"ᾄᾌ","ᾅ":"ᾅᾍ","ᾍ":"ᾅᾍ","ᾆ":"ᾆᾎ","ᾎ":"ᾆᾎ","ᾇ":"ᾇᾏ","ᾏ":"ᾇᾏ","ᾐ":"ᾐᾘ",
"ᾘ":"ᾐᾘ","ᾑ":"ᾑᾙ","ᾙ":"ᾑᾙ","ᾒ":"ᾒᾚ","ᾚ":"ᾒᾚ","ᾓ":"ᾓᾛ","ᾛ":"ᾓᾛ","ᾔ":"ᾔᾜ","ᾜ":"ᾔᾜ","ᾕ":"ᾕᾝ",
"ᾝ":"ᾕᾝ","ᾖ":"ᾖᾞ","ᾞ":"ᾖᾞ","ᾗ":"ᾗᾟ","ᾟ":"ᾗᾟ","ᾠ":"ᾠᾨ","ᾨ":"ᾠᾨ","ᾡ":"ᾡᾩ","ᾩ":"ᾡᾩ","ᾢ":"ᾢᾪ",
"ᾪ":"ᾢᾪ","ᾣ":"ᾣᾫ","ᾫ":"ᾣᾫ","ᾤ":"ᾤᾬ","ᾬ":"ᾤᾬ","ᾥ":"ᾥᾭ","ᾭ":"ᾥᾭ","ᾦ":"ᾦᾮ","ᾮ":"ᾦᾮ","ᾧ":"ᾧᾯ",
"ᾯ":"ᾧᾯ","ᾰ":"ᾰᾸ","Ᾰ":"ᾰᾸ","ᾱ":"ᾱᾹ","Ᾱ":"ᾱᾹ","ᾳ":"ᾳᾼ","ᾼ":"ᾳᾼ","ῃ":"ῃῌ","ῌ":"ῃῌ","ῐ":"ῐῘ",
"Ῐ":"ῐῘ","ῑ":"ῑῙ","Ῑ":"ῑῙ","ῠ":"ῠῨ","Ῠ":"ῠῨ","ῡ":"ῡῩ","Ῡ":"ῡῩ","ῥ":"ῥῬ","Ῥ":"ῥῬ","ῳ":"ῳῼ",
"ῼ":"ῳῼ","Ⅎ":"Ⅎⅎ","ⅎ":"Ⅎⅎ","Ⅰ":"Ⅰⅰ","ⅰ":"Ⅰⅰ","Ⅱ":"Ⅱⅱ","ⅱ":"Ⅱⅱ","Ⅲ":"Ⅲⅲ","ⅲ":"Ⅲⅲ","Ⅳ":"Ⅳⅳ",
"ⅳ":"Ⅳⅳ","Ⅴ":"Ⅴⅴ","ⅴ":"Ⅴⅴ","Ⅵ":"Ⅵⅵ","ⅵ":"Ⅵⅵ","Ⅶ":"Ⅶⅶ","ⅶ":"Ⅶⅶ","Ⅷ":"Ⅷⅷ","ⅷ":"Ⅷⅷ","Ⅸ":"Ⅸⅸ",
"ⅸ":"Ⅸⅸ","Ⅹ":"Ⅹⅹ","ⅹ":"Ⅹⅹ","Ⅺ":"Ⅺⅺ","ⅺ":"Ⅺⅺ","Ⅻ":"Ⅻⅻ","ⅻ":"Ⅻⅻ","Ⅼ":"Ⅼⅼ","ⅼ":"Ⅼⅼ","Ⅽ":"Ⅽⅽ",
"ⅽ":"Ⅽⅽ","Ⅾ":"Ⅾⅾ","ⅾ":"Ⅾⅾ","Ⅿ":"Ⅿⅿ","ⅿ":"Ⅿⅿ","Ↄ":"Ↄↄ","ↄ":"Ↄↄ","Ⓐ":"Ⓐⓐ","ⓐ":"Ⓐⓐ","Ⓑ":"Ⓑⓑ",
"ⓑ":"Ⓑⓑ","Ⓒ":"Ⓒⓒ","ⓒ":"Ⓒⓒ","Ⓓ":"Ⓓⓓ","ⓓ":"Ⓓⓓ","Ⓔ":"Ⓔⓔ","ⓔ":"Ⓔⓔ","Ⓕ":"Ⓕⓕ","ⓕ":"Ⓕⓕ","Ⓖ":"Ⓖⓖ",
"ⓖ":"Ⓖⓖ","Ⓗ":"Ⓗⓗ","ⓗ":"Ⓗⓗ","Ⓘ":"Ⓘⓘ","ⓘ":"Ⓘⓘ","Ⓙ":"Ⓙⓙ","ⓙ":"Ⓙⓙ","Ⓚ":"Ⓚⓚ","ⓚ":"Ⓚⓚ","Ⓛ":"Ⓛⓛ",
"ⓛ":"Ⓛⓛ","Ⓜ":"Ⓜⓜ","ⓜ":"Ⓜⓜ","Ⓝ":"Ⓝⓝ","ⓝ":"Ⓝⓝ","Ⓞ":"Ⓞⓞ","ⓞ":"Ⓞⓞ","Ⓟ":"Ⓟⓟ","ⓟ":"Ⓟⓟ","Ⓠ":"Ⓠⓠ",
"ⓠ":"Ⓠⓠ","Ⓡ":"Ⓡⓡ","ⓡ":"Ⓡⓡ","Ⓢ":"Ⓢⓢ","ⓢ":"Ⓢⓢ","Ⓣ":"Ⓣⓣ","ⓣ":"Ⓣⓣ","Ⓤ":"Ⓤⓤ","ⓤ":"Ⓤⓤ","Ⓥ":"Ⓥⓥ",
"ⓥ":"Ⓥⓥ","Ⓦ":"Ⓦⓦ","ⓦ":"Ⓦⓦ","Ⓧ":"Ⓧⓧ","ⓧ":"Ⓧⓧ","Ⓨ":"Ⓨⓨ","ⓨ":"Ⓨⓨ","Ⓩ":"Ⓩⓩ","ⓩ":"Ⓩⓩ","Ⰰ":"Ⰰⰰ",
"ⰰ":"Ⰰⰰ","Ⰱ":"Ⰱⰱ","ⰱ":"Ⰱⰱ","Ⰲ":"Ⰲⰲ","ⰲ":"Ⰲⰲ","Ⰳ":"Ⰳⰳ","ⰳ":"Ⰳⰳ","Ⰴ":"Ⰴⰴ","ⰴ":"Ⰴⰴ","Ⰵ":"Ⰵⰵ",
"ⰵ":"Ⰵⰵ","Ⰶ":"Ⰶⰶ","ⰶ":"Ⰶⰶ","Ⰷ":"Ⰷⰷ","ⰷ":"Ⰷⰷ","Ⰸ":"Ⰸⰸ","ⰸ":"Ⰸⰸ","Ⰹ":"Ⰹⰹ","ⰹ":"Ⰹⰹ","Ⰺ":"Ⰺⰺ",
"ⰺ":"Ⰺⰺ","Ⰻ":"Ⰻⰻ","ⰻ":"Ⰻⰻ","Ⰼ":"Ⰼⰼ","ⰼ":"Ⰼⰼ","Ⰽ":"Ⰽⰽ","ⰽ":"Ⰽⰽ","Ⰾ":"Ⰾⰾ","ⰾ":"Ⰾⰾ","Ⰿ":"Ⰿⰿ",
"ⰿ":"Ⰿⰿ","Ⱀ":"Ⱀⱀ","ⱀ":"Ⱀⱀ","Ⱁ":"Ⱁⱁ","ⱁ":"Ⱁⱁ","Ⱂ":"Ⱂⱂ","ⱂ":"Ⱂⱂ","Ⱃ":"Ⱃⱃ","ⱃ":"Ⱃⱃ","Ⱄ":"Ⱄⱄ",
"ⱄ":"Ⱄⱄ","Ⱅ":"Ⱅⱅ","ⱅ":"Ⱅⱅ","Ⱆ":"Ⱆⱆ","ⱆ":"Ⱆⱆ","Ⱇ":"Ⱇⱇ","ⱇ":"Ⱇⱇ","Ⱈ":"Ⱈⱈ","ⱈ":"Ⱈⱈ","Ⱉ":"Ⱉⱉ",
"ⱉ":"Ⱉⱉ","Ⱊ":"Ⱊⱊ","ⱊ":"Ⱊⱊ","Ⱋ":"Ⱋⱋ","ⱋ":"Ⱋⱋ","Ⱌ":"Ⱌⱌ","ⱌ":"Ⱌⱌ","Ⱍ":"Ⱍⱍ","ⱍ":"Ⱍⱍ","Ⱎ":"Ⱎⱎ",
"ⱎ":"Ⱎⱎ","Ⱏ":"Ⱏⱏ","ⱏ":"Ⱏⱏ","Ⱐ":"Ⱐⱐ","ⱐ":"Ⱐⱐ","Ⱑ":"Ⱑⱑ","ⱑ":"Ⱑⱑ","Ⱒ":"Ⱒⱒ","ⱒ":"Ⱒⱒ","Ⱓ":"Ⱓⱓ",
"ⱓ":"Ⱓⱓ","Ⱔ":"Ⱔⱔ","ⱔ":"Ⱔⱔ","Ⱕ":"Ⱕⱕ","ⱕ":"Ⱕⱕ","Ⱖ":"Ⱖⱖ","ⱖ":"Ⱖⱖ","Ⱗ":"Ⱗⱗ","ⱗ":"Ⱗⱗ","Ⱘ":"Ⱘⱘ",
"ⱘ":"Ⱘⱘ","Ⱙ":"Ⱙⱙ","ⱙ":"Ⱙⱙ","Ⱚ":"Ⱚⱚ","ⱚ":"Ⱚⱚ","Ⱛ":"Ⱛⱛ","ⱛ":"Ⱛⱛ","Ⱜ":"Ⱜⱜ","ⱜ":"Ⱜⱜ","Ⱝ":"Ⱝⱝ",
"ⱝ":"Ⱝⱝ","Ⱞ":"Ⱞⱞ","ⱞ":"Ⱞⱞ","Ⱟ":"Ⱟⱟ","ⱟ":"Ⱟⱟ","Ⱡ":"Ⱡⱡ","ⱡ":"Ⱡⱡ","Ⱥ":"Ⱥⱥ","ⱥ":"Ⱥⱥ","Ⱦ":"Ⱦⱦ",
"ⱦ":"Ⱦⱦ","Ⱨ":"Ⱨⱨ","ⱨ":"Ⱨⱨ","Ⱪ":"Ⱪⱪ","ⱪ":"Ⱪⱪ","Ⱬ":"Ⱬⱬ","ⱬ":"Ⱬⱬ","Ⱳ":"Ⱳⱳ","ⱳ":"Ⱳⱳ","Ⱶ":"Ⱶⱶ",
"ⱶ":"Ⱶⱶ","Ⲁ":"Ⲁⲁ","ⲁ":"Ⲁⲁ","Ⲃ":"Ⲃⲃ","ⲃ":"Ⲃⲃ","Ⲅ":"Ⲅⲅ","ⲅ":"Ⲅⲅ","Ⲇ":"Ⲇⲇ","ⲇ":"Ⲇⲇ","Ⲉ":"Ⲉⲉ",
"ⲉ":"Ⲉⲉ","Ⲋ":"Ⲋⲋ","ⲋ":"Ⲋⲋ","Ⲍ":"Ⲍⲍ","ⲍ":"Ⲍⲍ","Ⲏ":"Ⲏⲏ","ⲏ":"Ⲏⲏ","Ⲑ":"Ⲑⲑ","ⲑ":"Ⲑⲑ","Ⲓ":"Ⲓⲓ",
"ⲓ":"Ⲓⲓ","Ⲕ":"Ⲕⲕ","ⲕ":"Ⲕⲕ","Ⲗ":"Ⲗⲗ","ⲗ":"Ⲗⲗ","Ⲙ":"Ⲙⲙ","ⲙ":"Ⲙⲙ","Ⲛ":"Ⲛⲛ","ⲛ":"Ⲛⲛ","Ⲝ":"Ⲝⲝ",
"ⲝ":"Ⲝⲝ","Ⲟ":"Ⲟⲟ","ⲟ":"Ⲟⲟ","Ⲡ":"Ⲡⲡ","ⲡ":"Ⲡⲡ","Ⲣ":"Ⲣⲣ","ⲣ":"Ⲣⲣ","Ⲥ":"Ⲥⲥ","ⲥ":"Ⲥⲥ","Ⲧ":"Ⲧⲧ",
"ⲧ":"Ⲧⲧ","Ⲩ":"Ⲩⲩ","ⲩ":"Ⲩⲩ","Ⲫ":"Ⲫⲫ","ⲫ":"Ⲫⲫ","Ⲭ":"Ⲭⲭ","ⲭ":"Ⲭⲭ","Ⲯ":"Ⲯⲯ","ⲯ":"Ⲯⲯ","Ⲱ":"Ⲱⲱ",
"ⲱ":"Ⲱⲱ","Ⲳ":"Ⲳⲳ","ⲳ":"Ⲳⲳ","Ⲵ":"Ⲵⲵ","ⲵ":"Ⲵⲵ","Ⲷ":"Ⲷⲷ","ⲷ":"Ⲷⲷ","Ⲹ":"Ⲹⲹ","ⲹ":"Ⲹⲹ","Ⲻ":"Ⲻⲻ",
"ⲻ":"Ⲻⲻ","Ⲽ":"Ⲽⲽ","ⲽ":"Ⲽⲽ","Ⲿ":"Ⲿⲿ","ⲿ":"Ⲿⲿ","Ⳁ":"Ⳁⳁ","ⳁ":"Ⳁⳁ","Ⳃ":"Ⳃⳃ","ⳃ":"Ⳃⳃ","Ⳅ":"Ⳅⳅ",
"ⳅ":"Ⳅⳅ","Ⳇ":"Ⳇⳇ","ⳇ":"Ⳇⳇ","Ⳉ":"Ⳉⳉ","ⳉ":"Ⳉⳉ","Ⳋ":"Ⳋⳋ","ⳋ":"Ⳋⳋ","Ⳍ":"Ⳍⳍ","ⳍ":"Ⳍⳍ","Ⳏ":"Ⳏⳏ",
"ⳏ":"Ⳏⳏ","Ⳑ":"Ⳑⳑ","ⳑ":"Ⳑⳑ","Ⳓ":"Ⳓⳓ","ⳓ":"Ⳓⳓ","Ⳕ":"Ⳕⳕ","ⳕ":"Ⳕⳕ","Ⳗ":"Ⳗⳗ","ⳗ":"Ⳗⳗ","Ⳙ":"Ⳙⳙ",
"ⳙ":"Ⳙⳙ","Ⳛ":"Ⳛⳛ","ⳛ":"Ⳛⳛ","Ⳝ":"Ⳝⳝ","ⳝ":"Ⳝⳝ","Ⳟ":"Ⳟⳟ","ⳟ":"Ⳟⳟ","Ⳡ":"Ⳡⳡ","ⳡ":"Ⳡⳡ","Ⳣ":"Ⳣⳣ",
"ⳣ":"Ⳣⳣ","Ⳬ":"Ⳬⳬ","ⳬ":"Ⳬⳬ","Ⳮ":"Ⳮⳮ","ⳮ":"Ⳮⳮ","Ⳳ":"Ⳳⳳ","ⳳ":"Ⳳⳳ","Ⴀ":"Ⴀⴀ","ⴀ":"Ⴀⴀ","Ⴁ":"Ⴁⴁ",
"ⴁ":"Ⴁⴁ","Ⴂ":"Ⴂⴂ","ⴂ":"Ⴂⴂ","Ⴃ":"Ⴃⴃ","ⴃ":"Ⴃⴃ","Ⴄ":"Ⴄⴄ","ⴄ":"Ⴄⴄ","Ⴅ":"Ⴅⴅ","ⴅ":"Ⴅⴅ","Ⴆ":"Ⴆⴆ",
"ⴆ":"Ⴆⴆ","Ⴇ":"Ⴇⴇ","ⴇ":"Ⴇⴇ","Ⴈ":"Ⴈⴈ","ⴈ":"Ⴈⴈ","Ⴉ":"Ⴉⴉ","ⴉ":"Ⴉⴉ","Ⴊ":"Ⴊⴊ","ⴊ":"Ⴊⴊ","Ⴋ":"Ⴋⴋ",
"ⴋ":"Ⴋⴋ","Ⴌ":"Ⴌⴌ","ⴌ":"Ⴌⴌ","Ⴍ":"Ⴍⴍ","ⴍ":"Ⴍⴍ","Ⴎ":"Ⴎⴎ","ⴎ":"Ⴎⴎ","Ⴏ":"Ⴏⴏ","ⴏ":"Ⴏⴏ","Ⴐ":"Ⴐⴐ",
"ⴐ":"Ⴐⴐ","Ⴑ":"Ⴑⴑ","ⴑ":"Ⴑⴑ","Ⴒ":"Ⴒⴒ","ⴒ":"Ⴒⴒ","Ⴓ":"Ⴓⴓ","ⴓ":"Ⴓⴓ","Ⴔ":"Ⴔⴔ","ⴔ":"Ⴔⴔ","Ⴕ":"Ⴕⴕ",
"ⴕ":"Ⴕⴕ","Ⴖ":"Ⴖⴖ","ⴖ":"Ⴖⴖ","Ⴗ":"Ⴗⴗ","ⴗ":"Ⴗⴗ","Ⴘ":"Ⴘⴘ","ⴘ":"Ⴘⴘ","Ⴙ":"Ⴙⴙ","ⴙ":"Ⴙⴙ","Ⴚ":"Ⴚⴚ",
"ⴚ":"Ⴚⴚ","Ⴛ":"Ⴛⴛ","ⴛ":"Ⴛⴛ","Ⴜ":"Ⴜⴜ","ⴜ":"Ⴜⴜ","Ⴝ":"Ⴝⴝ","ⴝ":"Ⴝⴝ","Ⴞ":"Ⴞⴞ","ⴞ":"Ⴞⴞ","Ⴟ":"Ⴟⴟ",
"ⴟ":"Ⴟⴟ","Ⴠ":"Ⴠⴠ","ⴠ":"Ⴠⴠ","Ⴡ":"Ⴡⴡ","ⴡ":"Ⴡⴡ","Ⴢ":"Ⴢⴢ","ⴢ":"Ⴢⴢ","Ⴣ":"Ⴣⴣ","ⴣ":"Ⴣⴣ","Ⴤ":"Ⴤⴤ",
"ⴤ":"Ⴤⴤ","Ⴥ":"Ⴥⴥ","ⴥ":"Ⴥⴥ","Ⴧ":"Ⴧⴧ","ⴧ":"Ⴧⴧ","Ⴭ":"Ⴭⴭ","ⴭ":"Ⴭⴭ","Ꙁ":"Ꙁꙁ","ꙁ":"Ꙁꙁ","Ꙃ":"Ꙃꙃ",
"ꙃ":"Ꙃꙃ","Ꙅ":"Ꙅꙅ","ꙅ":"Ꙅꙅ","Ꙇ":"Ꙇꙇ","ꙇ":"Ꙇꙇ","Ꙉ":"Ꙉꙉ","ꙉ":"Ꙉꙉ","ᲈ":"ᲈꙊꙋ","Ꙋ":"ᲈꙊꙋ","ꙋ":"ᲈꙊꙋ",
"Ꙍ":"Ꙍꙍ","ꙍ":"Ꙍꙍ","Ꙏ":"Ꙏꙏ","ꙏ":"Ꙏꙏ","Ꙑ":"Ꙑꙑ","ꙑ":"Ꙑꙑ","Ꙓ":"Ꙓꙓ","ꙓ":"Ꙓꙓ","Ꙕ":"Ꙕꙕ","ꙕ":"Ꙕꙕ",
"Ꙗ":"Ꙗꙗ","ꙗ":"Ꙗꙗ","Ꙙ":"Ꙙꙙ","ꙙ":"Ꙙꙙ","Ꙛ":"Ꙛꙛ","ꙛ":"Ꙛꙛ","Ꙝ":"Ꙝꙝ","ꙝ":"Ꙝꙝ","Ꙟ":"Ꙟꙟ","ꙟ":"Ꙟꙟ",
"Ꙡ":"Ꙡꙡ","ꙡ":"Ꙡꙡ","Ꙣ":"Ꙣꙣ","ꙣ":"Ꙣꙣ","Ꙥ":"Ꙥꙥ","ꙥ":"Ꙥꙥ","Ꙧ":"Ꙧꙧ","ꙧ":"Ꙧꙧ","Ꙩ":"Ꙩꙩ","ꙩ":"Ꙩꙩ",
"Ꙫ":"Ꙫꙫ","ꙫ":"Ꙫꙫ","Ꙭ":"Ꙭꙭ","ꙭ":"Ꙭꙭ","Ꚁ":"Ꚁꚁ","ꚁ":"Ꚁꚁ","Ꚃ":"Ꚃꚃ","ꚃ":"Ꚃꚃ","Ꚅ":"Ꚅꚅ","ꚅ":"Ꚅꚅ",
"Ꚇ":"Ꚇꚇ","ꚇ":"Ꚇꚇ","Ꚉ":"Ꚉꚉ","ꚉ":"Ꚉꚉ","Ꚋ":"Ꚋꚋ","ꚋ":"Ꚋꚋ","Ꚍ":"Ꚍꚍ","ꚍ":"Ꚍꚍ","Ꚏ":"Ꚏꚏ","ꚏ":"Ꚏꚏ",
"Ꚑ":"Ꚑꚑ","ꚑ":"Ꚑꚑ","Ꚓ":"Ꚓꚓ","ꚓ":"Ꚓꚓ","Ꚕ":"Ꚕꚕ","ꚕ":"Ꚕꚕ","Ꚗ":"Ꚗꚗ","ꚗ":"Ꚗꚗ","Ꚙ":"Ꚙꚙ","ꚙ":"Ꚙꚙ",
"Ꚛ":"Ꚛꚛ","ꚛ":"Ꚛꚛ","Ꜣ":"Ꜣꜣ","ꜣ":"Ꜣꜣ","Ꜥ":"Ꜥꜥ","ꜥ":"Ꜥꜥ","Ꜧ":"Ꜧꜧ","ꜧ":"Ꜧꜧ","Ꜩ":"Ꜩꜩ","ꜩ":"Ꜩꜩ",
"Ꜫ":"Ꜫꜫ","ꜫ":"Ꜫꜫ","Ꜭ":"Ꜭꜭ","ꜭ":"Ꜭꜭ","Ꜯ":"Ꜯꜯ","ꜯ":"Ꜯꜯ","Ꜳ":"Ꜳꜳ","ꜳ":"Ꜳꜳ","Ꜵ":"Ꜵꜵ","ꜵ":"Ꜵꜵ",
"Ꜷ":"Ꜷꜷ","ꜷ":"Ꜷꜷ","Ꜹ":"Ꜹꜹ","ꜹ":"Ꜹꜹ","Ꜻ":"Ꜻꜻ","ꜻ":"Ꜻꜻ","Ꜽ":"Ꜽꜽ","ꜽ":"Ꜽꜽ","Ꜿ":"Ꜿꜿ","ꜿ":"Ꜿꜿ",
"Ꝁ":"Ꝁꝁ","ꝁ":"Ꝁꝁ","Ꝃ":"Ꝃꝃ","ꝃ":"Ꝃꝃ","Ꝅ":"Ꝅꝅ","ꝅ":"Ꝅꝅ","Ꝇ":"Ꝇꝇ","ꝇ":"Ꝇꝇ","Ꝉ":"Ꝉꝉ","ꝉ":"Ꝉꝉ",
"Ꝋ":"Ꝋꝋ","ꝋ":"Ꝋꝋ","Ꝍ":"Ꝍꝍ","ꝍ":"Ꝍꝍ","Ꝏ":"Ꝏꝏ","ꝏ":"Ꝏꝏ","Ꝑ":"Ꝑꝑ","ꝑ":"Ꝑꝑ","Ꝓ":"Ꝓꝓ","ꝓ":"Ꝓꝓ",
"Ꝕ":"Ꝕꝕ","ꝕ":"Ꝕꝕ","Ꝗ":"Ꝗꝗ","ꝗ":"Ꝗꝗ","Ꝙ":"Ꝙꝙ","ꝙ":"Ꝙꝙ","Ꝛ":"Ꝛꝛ","ꝛ":"Ꝛꝛ","Ꝝ":"Ꝝꝝ","ꝝ":"Ꝝꝝ",
"Ꝟ":"Ꝟꝟ","ꝟ":"Ꝟꝟ","Ꝡ":"Ꝡꝡ","ꝡ":"Ꝡꝡ","Ꝣ":"Ꝣꝣ","ꝣ":"Ꝣꝣ","Ꝥ":"Ꝥꝥ","ꝥ":"Ꝥꝥ","Ꝧ":"Ꝧꝧ","ꝧ":"Ꝧꝧ",
"Ꝩ":"Ꝩꝩ","ꝩ":"Ꝩꝩ","Ꝫ":"Ꝫꝫ","ꝫ":"Ꝫꝫ","Ꝭ":"Ꝭꝭ","ꝭ":"Ꝭꝭ","Ꝯ":"Ꝯꝯ","ꝯ":"Ꝯꝯ","Ꝺ":"Ꝺꝺ","ꝺ":"Ꝺꝺ",
"Ꝼ":"Ꝼꝼ","ꝼ":"Ꝼꝼ","Ꝿ":"Ꝿꝿ","ꝿ":"Ꝿꝿ","Ꞁ":"Ꞁꞁ","ꞁ":"Ꞁꞁ","Ꞃ":"Ꞃꞃ","ꞃ":"Ꞃꞃ","Ꞅ":"Ꞅꞅ","ꞅ":"Ꞅꞅ",
"Ꞇ":"Ꞇꞇ","ꞇ":"Ꞇꞇ","Ꞌ":"Ꞌꞌ","ꞌ":"Ꞌꞌ","Ꞑ":"Ꞑꞑ","ꞑ":"Ꞑꞑ","Ꞓ":"Ꞓꞓ","ꞓ":"Ꞓꞓ","ꞔ":"ꞔꟄ","Ꞔ":"ꞔꟄ",
"Ꞗ":"Ꞗꞗ","ꞗ":"Ꞗꞗ","Ꞙ":"Ꞙꞙ","ꞙ":"Ꞙꞙ","Ꞛ":"Ꞛꞛ","ꞛ":"Ꞛꞛ","Ꞝ":"Ꞝꞝ","ꞝ":"Ꞝꞝ","Ꞟ":"Ꞟꞟ","ꞟ":"Ꞟꞟ",
"Ꞡ":"Ꞡꞡ","ꞡ":"Ꞡꞡ","Ꞣ":"Ꞣꞣ","ꞣ":"Ꞣꞣ","Ꞥ":"Ꞥꞥ","ꞥ":"Ꞥꞥ","Ꞧ":"Ꞧꞧ","ꞧ":"Ꞧꞧ","Ꞩ":"Ꞩꞩ","ꞩ":"Ꞩꞩ",
"Ꞵ":"Ꞵꞵ","ꞵ":"Ꞵꞵ","Ꞷ":"Ꞷꞷ","ꞷ":"Ꞷꞷ","Ꞹ":"Ꞹꞹ","ꞹ":"Ꞹꞹ","Ꞻ":"Ꞻꞻ","ꞻ":"Ꞻꞻ","Ꞽ":"Ꞽꞽ","ꞽ":"Ꞽꞽ",
"Ꞿ":"Ꞿꞿ","ꞿ":"Ꞿꞿ","Ꟁ":"Ꟁꟁ","ꟁ":"Ꟁꟁ","Ꟃ":"Ꟃꟃ","ꟃ":"Ꟃꟃ","Ꟈ":"Ꟈꟈ","ꟈ":"Ꟈꟈ","Ꟊ":"Ꟊꟊ","ꟊ":"Ꟊꟊ",
"Ꟑ":"Ꟑꟑ","ꟑ":"Ꟑꟑ","Ꟗ":"Ꟗꟗ","ꟗ":"Ꟗꟗ","Ꟙ":"Ꟙꟙ","ꟙ":"Ꟙꟙ","Ꟶ":"Ꟶꟶ","ꟶ":"Ꟶꟶ","Ꭓ":"Ꭓꭓ","ꭓ":"Ꭓꭓ",
"Ａ":"Ａａ","ａ":"Ａａ","Ｂ":"Ｂｂ","ｂ":"Ｂｂ","Ｃ":"Ｃｃ","ｃ":"Ｃｃ","Ｄ":"Ｄｄ","ｄ":"Ｄｄ","Ｅ":"Ｅｅ","ｅ":"Ｅｅ",
"Ｆ":"Ｆｆ","ｆ":"Ｆｆ","Ｇ":"Ｇｇ","ｇ":"Ｇｇ","Ｈ":"Ｈｈ","ｈ":"Ｈｈ","Ｉ":"Ｉｉ","ｉ":"Ｉｉ","Ｊ":"Ｊｊ","ｊ":"Ｊｊ",
"Ｋ":"Ｋｋ","ｋ":"Ｋｋ","Ｌ":"Ｌｌ","ｌ":"Ｌｌ","Ｍ":"Ｍｍ","ｍ":"Ｍｍ","Ｎ":"Ｎｎ","ｎ":"Ｎｎ","Ｏ":"Ｏｏ","ｏ":"Ｏｏ",
"Ｐ":"Ｐｐ","ｐ":"Ｐｐ","Ｑ":"Ｑｑ","ｑ":"Ｑｑ","Ｒ":"Ｒｒ","ｒ":"Ｒｒ","Ｓ":"Ｓｓ","ｓ":"Ｓｓ","Ｔ":"Ｔｔ","ｔ":"Ｔｔ",
"Ｕ":"Ｕｕ","ｕ":"Ｕｕ","Ｖ":"Ｖｖ","ｖ":"Ｖｖ","Ｗ":"Ｗｗ","ｗ":"Ｗｗ","Ｘ":"Ｘｘ","ｘ":"Ｘｘ","Ｙ":"Ｙｙ","ｙ":"Ｙｙ",
"Ｚ":"Ｚｚ","ｚ":"Ｚｚ","𐐀":"𐐀𐐨","𐐨":"𐐀𐐨","𐐁":"𐐁𐐩","𐐩":"𐐁𐐩","𐐂":"𐐂𐐪","𐐪":"𐐂𐐪",
"𐐃":"𐐃𐐫","𐐫":"𐐃𐐫","𐐄":"𐐄𐐬","𐐬":"𐐄𐐬","𐐅":"𐐅𐐭","𐐭":"𐐅𐐭","𐐆":"𐐆𐐮","𐐮":"𐐆𐐮",
"𐐇":"𐐇𐐯","𐐯":"𐐇𐐯","𐐈":"𐐈𐐰","𐐰":"𐐈𐐰","𐐉":"𐐉𐐱","𐐱":"𐐉𐐱","𐐊":"𐐊𐐲","𐐲":"𐐊𐐲",
"𐐋":"𐐋𐐳","𐐳":"𐐋𐐳","𐐌":"𐐌𐐴","𐐴":"𐐌𐐴","𐐍":"𐐍𐐵","𐐵":"𐐍𐐵","𐐎":"𐐎𐐶","𐐶":"𐐎𐐶",
"𐐏":"𐐏𐐷","𐐷":"𐐏𐐷","𐐐":"𐐐𐐸","𐐸":"𐐐𐐸","𐐑":"𐐑𐐹","𐐹":"𐐑𐐹","𐐒":"𐐒𐐺","𐐺":"𐐒𐐺",
"𐐓":"𐐓𐐻","𐐻":"𐐓𐐻","𐐔":"𐐔𐐼","𐐼":"𐐔𐐼","𐐕":"𐐕𐐽","𐐽":"𐐕𐐽","𐐖":"𐐖𐐾","𐐾":"𐐖𐐾",
"𐐗":"𐐗𐐿","𐐿":"𐐗𐐿","𐐘":"𐐘𐑀","𐑀":"𐐘𐑀","𐐙":"𐐙𐑁","𐑁":"𐐙𐑁","𐐚":"𐐚𐑂","𐑂":"𐐚𐑂",
"𐐛":"𐐛𐑃","𐑃":"𐐛𐑃","𐐜":"𐐜𐑄","𐑄":"𐐜𐑄","𐐝":"𐐝𐑅","𐑅":"𐐝𐑅","𐐞":"𐐞𐑆","𐑆":"𐐞𐑆",
"𐐟":"𐐟𐑇","𐑇":"𐐟𐑇","𐐠":"𐐠𐑈","𐑈":"𐐠𐑈","𐐡":"𐐡𐑉","𐑉":"𐐡𐑉","𐐢":"𐐢𐑊","𐑊":"𐐢𐑊",
"𐐣":"𐐣𐑋","𐑋":"𐐣𐑋","𐐤":"𐐤𐑌","𐑌":"𐐤𐑌","𐐥":"𐐥𐑍","𐑍":"𐐥𐑍","𐐦":"𐐦𐑎","𐑎":"𐐦𐑎",
"𐐧":"𐐧𐑏","𐑏":"𐐧𐑏","𐒰":"𐒰𐓘","𐓘":"𐒰𐓘","𐒱":"𐒱𐓙","𐓙":"𐒱𐓙","𐒲":"𐒲𐓚","𐓚":"𐒲𐓚",
"𐒳":"𐒳𐓛","𐓛":"𐒳𐓛","𐒴":"𐒴𐓜","𐓜":"𐒴𐓜","𐒵":"𐒵𐓝","𐓝":"𐒵𐓝","𐒶":"𐒶𐓞","𐓞":"𐒶𐓞",
"𐒷":"𐒷𐓟","𐓟":"𐒷𐓟","𐒸":"𐒸𐓠","𐓠":"𐒸𐓠","𐒹":"𐒹𐓡","𐓡":"𐒹𐓡","𐒺":"𐒺𐓢","𐓢":"𐒺𐓢",
"𐒻":"𐒻𐓣","𐓣":"𐒻𐓣","𐒼":"𐒼𐓤","𐓤":"𐒼𐓤","𐒽":"𐒽𐓥","𐓥":"𐒽𐓥","𐒾":"𐒾𐓦","𐓦":"𐒾𐓦",
"𐒿":"𐒿𐓧","𐓧":"𐒿𐓧","𐓀":"𐓀𐓨","𐓨":"𐓀𐓨","𐓁":"𐓁𐓩","𐓩":"𐓁𐓩","𐓂":"𐓂𐓪","𐓪":"𐓂𐓪",
"𐓃":"𐓃𐓫","𐓫":"𐓃𐓫","𐓄":"𐓄𐓬","𐓬":"𐓄𐓬","𐓅":"𐓅𐓭","𐓭":"𐓅𐓭","𐓆":"𐓆𐓮","𐓮":"𐓆𐓮",
"𐓇":"𐓇𐓯","𐓯":"𐓇𐓯","𐓈":"𐓈𐓰","𐓰":"𐓈𐓰","𐓉":"𐓉𐓱","𐓱":"𐓉𐓱","𐓊":"𐓊𐓲","𐓲":"𐓊𐓲",
"𐓋":"𐓋𐓳","𐓳":"𐓋𐓳","𐓌":"𐓌𐓴","𐓴":"𐓌𐓴","𐓍":"𐓍𐓵","𐓵":"𐓍𐓵","𐓎":"𐓎𐓶","𐓶":"𐓎𐓶",
"𐓏":"𐓏𐓷","𐓷":"𐓏𐓷","𐓐":"𐓐𐓸","𐓸":"𐓐𐓸","𐓑":"𐓑𐓹","𐓹":"𐓑𐓹","𐓒":"𐓒𐓺","𐓺":"𐓒𐓺",
"𐓓":"𐓓𐓻","𐓻":"𐓓𐓻","𐕰":"𐕰𐖗","𐖗":"𐕰𐖗","𐕱":"𐕱𐖘","𐖘":"𐕱𐖘","𐕲":"𐕲𐖙","𐖙":"𐕲𐖙",
"𐕳":"𐕳𐖚","𐖚":"𐕳𐖚","𐕴":"𐕴𐖛","𐖛":"𐕴𐖛","𐕵":"𐕵𐖜","𐖜":"𐕵𐖜","𐕶":"𐕶𐖝","𐖝":"𐕶𐖝",
"𐕷":"𐕷𐖞","𐖞":"𐕷𐖞","𐕸":"𐕸𐖟","𐖟":"𐕸𐖟","𐕹":"𐕹𐖠","𐖠":"𐕹𐖠","𐕺":"𐕺𐖡","𐖡":"𐕺𐖡",
"𐕼":"𐕼𐖣","𐖣":"𐕼𐖣","𐕽":"𐕽𐖤","𐖤":"𐕽𐖤","𐕾":"𐕾𐖥","𐖥":"𐕾𐖥","𐕿":"𐕿𐖦","𐖦":"𐕿𐖦",
"𐖀":"𐖀𐖧","𐖧":"𐖀𐖧","𐖁":"𐖁𐖨","𐖨":"𐖁𐖨","𐖂":"𐖂𐖩","𐖩":"𐖂𐖩","𐖃":"𐖃𐖪","𐖪":"𐖃𐖪",
"𐖄":"𐖄𐖫","𐖫":"𐖄𐖫","𐖅":"𐖅𐖬","𐖬":"𐖅𐖬","𐖆":"𐖆𐖭","𐖭":"𐖆𐖭","𐖇":"𐖇𐖮","𐖮":"𐖇𐖮",
"𐖈":"𐖈𐖯","𐖯":"𐖈𐖯","𐖉":"𐖉𐖰","𐖰":"𐖉𐖰","𐖊":"𐖊𐖱","𐖱":"𐖊𐖱","𐖌":"𐖌𐖳","𐖳":"𐖌𐖳",
"𐖍":"𐖍𐖴","𐖴":"𐖍𐖴","𐖎":"𐖎𐖵","𐖵":"𐖎𐖵","𐖏":"𐖏𐖶","𐖶":"𐖏𐖶","𐖐":"𐖐𐖷","𐖷":"𐖐𐖷",
"𐖑":"𐖑𐖸","𐖸":"𐖑𐖸","𐖒":"𐖒𐖹","𐖹":"𐖒𐖹","𐖔":"𐖔𐖻","𐖻":"𐖔𐖻","𐖕":"𐖕𐖼","𐖼":"𐖕𐖼",
"𐲀":"𐲀𐳀","𐳀":"𐲀𐳀","𐲁":"𐲁𐳁","𐳁":"𐲁𐳁","𐲂":"𐲂𐳂","𐳂":"𐲂𐳂","𐲃":"𐲃𐳃","𐳃":"𐲃𐳃",
"𐲄":"𐲄𐳄","𐳄":"𐲄𐳄","𐲅":"𐲅𐳅","𐳅":"𐲅𐳅","𐲆":"𐲆𐳆","𐳆":"𐲆𐳆","𐲇":"𐲇𐳇","𐳇":"𐲇𐳇",
"𐲈":"𐲈𐳈","𐳈":"𐲈𐳈","𐲉":"𐲉𐳉","𐳉":"𐲉𐳉","𐲊":"𐲊𐳊","𐳊":"𐲊𐳊","𐲋":"𐲋𐳋","𐳋":"𐲋𐳋",
"𐲌":"𐲌𐳌","𐳌":"𐲌𐳌","𐲍":"𐲍𐳍","𐳍":"𐲍𐳍","𐲎":"𐲎𐳎","𐳎":"𐲎𐳎","𐲏":"𐲏𐳏","𐳏":"𐲏𐳏",
"𐲐":"𐲐𐳐","𐳐":"𐲐𐳐","𐲑":"𐲑𐳑","𐳑":"𐲑𐳑","𐲒":"𐲒𐳒","𐳒":"𐲒𐳒","𐲓":"𐲓𐳓","𐳓":"𐲓𐳓",
"𐲔":"𐲔𐳔","𐳔":"𐲔𐳔","𐲕":"𐲕𐳕","𐳕":"𐲕𐳕","𐲖":"𐲖𐳖","𐳖":"𐲖𐳖","𐲗":"𐲗𐳗","𐳗":"𐲗𐳗",
"𐲘":"𐲘𐳘","𐳘":"𐲘𐳘","𐲙":"𐲙𐳙","𐳙":"𐲙𐳙","𐲚":"𐲚𐳚","𐳚":"𐲚𐳚","𐲛":"𐲛𐳛","𐳛":"𐲛𐳛",
"𐲜":"𐲜𐳜","𐳜":"𐲜𐳜","𐲝":"𐲝𐳝","𐳝":"𐲝𐳝","𐲞":"𐲞𐳞","𐳞":"𐲞𐳞","𐲟":"𐲟𐳟","𐳟":"𐲟𐳟",
"𐲠":"𐲠𐳠","𐳠":"𐲠𐳠","𐲡":"𐲡𐳡","𐳡":"𐲡𐳡","𐲢":"𐲢𐳢","𐳢":"𐲢𐳢","𐲣":"𐲣𐳣","𐳣":"𐲣𐳣",
"𐲤":"𐲤𐳤","𐳤":"𐲤𐳤","𐲥":"𐲥𐳥","𐳥":"𐲥𐳥","𐲦":"𐲦𐳦","𐳦":"𐲦𐳦","𐲧":"𐲧𐳧","𐳧":"𐲧𐳧",
"𐲨":"𐲨𐳨","𐳨":"𐲨𐳨","𐲩":"𐲩𐳩","𐳩":"𐲩𐳩","𐲪":"𐲪𐳪","𐳪":"𐲪𐳪","𐲫":"𐲫𐳫","𐳫":"𐲫𐳫",
"𐲬":"𐲬𐳬","𐳬":"𐲬𐳬","𐲭":"𐲭𐳭","𐳭":"𐲭𐳭","𐲮":"𐲮𐳮","𐳮":"𐲮𐳮","𐲯":"𐲯𐳯","𐳯":"𐲯𐳯",
"𐲰":"𐲰𐳰","𐳰":"𐲰𐳰","𐲱":"𐲱𐳱","𐳱":"𐲱𐳱","𐲲":"𐲲𐳲","𐳲":"𐲲𐳲","𑢠":"𑢠𑣀","𑣀":"𑢠𑣀",
"𑢡":"𑢡𑣁","𑣁":"𑢡𑣁","𑢢":"𑢢𑣂","𑣂":"𑢢𑣂","𑢣":"𑢣𑣃","𑣃":"𑢣𑣃","𑢤":"𑢤𑣄","𑣄":"𑢤𑣄",
"𑢥":"𑢥𑣅","𑣅":"𑢥𑣅","𑢦":"𑢦𑣆","𑣆":"𑢦𑣆","𑢧":"𑢧𑣇","𑣇":"𑢧𑣇","𑢨":"𑢨𑣈","𑣈":"𑢨𑣈",
"𑢩":"𑢩𑣉","𑣉":"𑢩𑣉","𑢪":"𑢪𑣊","𑣊":"𑢪𑣊","𑢫":"𑢫𑣋","𑣋":"𑢫𑣋","𑢬":"𑢬𑣌","𑣌":"𑢬𑣌",
"𑢭":"𑢭𑣍","𑣍":"𑢭𑣍","𑢮":"𑢮𑣎","𑣎":"𑢮𑣎","𑢯":"𑢯𑣏","𑣏":"𑢯𑣏","𑢰":"𑢰𑣐","𑣐":"𑢰𑣐",
"𑢱":"𑢱𑣑","𑣑":"𑢱𑣑","𑢲":"𑢲𑣒","𑣒":"𑢲𑣒","𑢳":"𑢳𑣓","𑣓":"𑢳𑣓","𑢴":"𑢴𑣔","𑣔":"𑢴𑣔",
"𑢵":"𑢵𑣕","𑣕":"𑢵𑣕","𑢶":"𑢶𑣖","𑣖":"𑢶𑣖","𑢷":"𑢷𑣗","𑣗":"𑢷𑣗","𑢸":"𑢸𑣘","𑣘":"𑢸𑣘",
"𑢹":"𑢹𑣙","𑣙":"𑢹𑣙","𑢺":"𑢺𑣚","𑣚":"𑢺𑣚","𑢻":"𑢻𑣛","𑣛":"𑢻𑣛","𑢼":"𑢼𑣜","𑣜":"𑢼𑣜",
"𑢽":"𑢽𑣝","𑣝":"𑢽𑣝","𑢾":"𑢾𑣞","𑣞":"𑢾𑣞","𑢿":"𑢿𑣟","𑣟":"𑢿𑣟","𖹀":"𖹀𖹠","𖹠":"𖹀𖹠",
"𖹁":"𖹁𖹡","𖹡":"𖹁𖹡","𖹂":"𖹂𖹢","𖹢":"𖹂𖹢","𖹃":"𖹃𖹣","𖹣":"𖹃𖹣","𖹄":"𖹄𖹤","𖹤":"𖹄𖹤",
"𖹅":"𖹅𖹥","𖹥":"𖹅𖹥","𖹆":"𖹆𖹦","𖹦":"𖹆𖹦","𖹇":"𖹇𖹧","𖹧":"𖹇𖹧","𖹈":"𖹈𖹨","𖹨":"𖹈𖹨",
"𖹉":"𖹉𖹩","𖹩":"𖹉𖹩","𖹊":"𖹊𖹪","𖹪":"𖹊𖹪","𖹋":"𖹋𖹫","𖹫":"𖹋𖹫","𖹌":"𖹌𖹬","𖹬":"𖹌𖹬",
"𖹍":"𖹍𖹭","𖹭":"𖹍𖹭","𖹎":"𖹎𖹮","𖹮":"𖹎𖹮","𖹏":"𖹏𖹯","𖹯":"𖹏𖹯","𖹐":"𖹐𖹰","𖹰":"𖹐𖹰",
"𖹑":"𖹑𖹱","𖹱":"𖹑𖹱","𖹒":"𖹒𖹲","𖹲":"𖹒𖹲","𖹓":"𖹓𖹳","𖹳":"𖹓𖹳","𖹔":"𖹔𖹴","𖹴":"𖹔𖹴",
"𖹕":"𖹕𖹵","𖹵":"𖹕𖹵","𖹖":"𖹖𖹶","𖹶":"𖹖𖹶","𖹗":"𖹗𖹷","𖹷":"𖹗𖹷","𖹘":"𖹘𖹸","𖹸":"𖹘𖹸",
"𖹙":"𖹙𖹹","𖹹":"𖹙𖹹","𖹚":"𖹚𖹺","𖹺":"𖹚𖹺","𖹛":"𖹛𖹻","𖹻":"𖹛𖹻","𖹜":"𖹜𖹼","𖹼":"𖹜𖹼",
"𖹝":"𖹝𖹽","𖹽":"𖹝𖹽","𖹞":"𖹞𖹾","𖹾":"𖹞𖹾","𖹟":"𖹟𖹿","𖹿":"𖹟𖹿","𞤀":"𞤀𞤢","𞤢":"𞤀𞤢",
"𞤁":"𞤁𞤣","𞤣":"𞤁𞤣","𞤂":"𞤂𞤤","𞤤":"𞤂𞤤","𞤃":"𞤃𞤥","𞤥":"𞤃𞤥","𞤄":"𞤄𞤦","𞤦":"𞤄𞤦",
"𞤅":"𞤅𞤧","𞤧":"𞤅𞤧","𞤆":"𞤆𞤨","𞤨":"𞤆𞤨","𞤇":"𞤇𞤩","𞤩":"𞤇𞤩","𞤈":"𞤈𞤪","𞤪":"𞤈𞤪",
"𞤉":"𞤉𞤫","𞤫":"𞤉𞤫","𞤊":"𞤊𞤬","𞤬":"𞤊𞤬","𞤋":"𞤋𞤭","𞤭":"𞤋𞤭","𞤌":"𞤌𞤮","𞤮":"𞤌𞤮",
"𞤍":"𞤍𞤯","𞤯":"𞤍𞤯","𞤎":"𞤎𞤰","𞤰":"𞤎𞤰","𞤏":"𞤏𞤱","𞤱":"𞤏𞤱","𞤐":"𞤐𞤲","𞤲":"𞤐𞤲",
"𞤑":"𞤑𞤳","𞤳":"𞤑𞤳","𞤒":"𞤒𞤴","𞤴":"𞤒𞤴","𞤓":"𞤓𞤵","𞤵":"𞤓𞤵","𞤔":"𞤔𞤶","𞤶":"𞤔𞤶",
"𞤕":"𞤕𞤷","𞤷":"𞤕𞤷","𞤖":"𞤖𞤸","𞤸":"𞤖𞤸","𞤗":"𞤗𞤹","𞤹":"𞤗𞤹","𞤘":"𞤘𞤺","𞤺":"𞤘𞤺",
"𞤙":"𞤙𞤻","𞤻":"𞤙𞤻","𞤚":"𞤚𞤼","𞤼":"𞤚𞤼","𞤛":"𞤛𞤽","𞤽":"𞤛𞤽","𞤜":"𞤜𞤾","𞤾":"𞤜𞤾",
"𞤝":"𞤝𞤿","𞤿":"𞤝𞤿","𞤞":"𞤞𞥀","𞥀":"𞤞𞥀","𞤟":"𞤟𞥁","𞥁":"𞤟𞥁","𞤠":"𞤠𞥂","𞥂":"𞤠𞥂",
"𞤡":"𞤡𞥃","𞥃":"𞤡𞥃"
}'::jsonb
$$;

-- JETLIKE_CASE_CODES(), JETLIKE_CASE_CHARS(): for every character c and each of its
-- simple case fold, lower and upper case t that is another character, t (a code point)
-- and at the same place c, in the order of t: the characters that a range [lo-hi]
-- takes by their cases are those between the places of lo and hi (width_bucket).
CREATE FUNCTION jetlike_case_codes() RETURNS integer[]
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
SELECT '{
65,66,67,68,69,70,71,72,73,73,74,75,76,77,78,79,80,81,82,83,83,84,85,86,87,88,89,90,97,98,99,
100,101,102,103,104,105,106,107,107,108,109,110,111,112,113,114,115,115,116,117,118,119,120,121,
122,192,193,194,195,196,197,198,199,200,201,202,203,204,205,206,207,208,209,210,211,212,213,214,
216,217,218,219,220,221,222,223,224,225,226,227,228,229,229,230,231,232,233,234,235,236,237,238,
239,240,241,242,243,244,245,246,248,249,250,251,252,253,254,255,256,257,258,259,260,261,262,263,
264,265,266,267,268,269,270,271,272,273,274,275,276,277,278,279,280,281,282,283,284,285,286,287,
288,289,290,291,292,293,294,295,296,297,298,299,300,301,302,303,306,307,308,309,310,311,313,314,
315,316,317,318,319,320,321,322,323,324,325,326,327,328,330,331,332,333,334,335,336,337,338,339,
340,341,342,343,344,345,346,347,348,349,350,351,352,353,354,355,356,357,358,359,360,361,362,363,
364,365,366,367,368,369,370,371,372,373,374,375,376,377,378,379,380,381,382,384,385,386,387,388,
389,390,391,392,393,394,395,396,398,399,400,401,402,403,404,405,406,407,408,409,410,412,413,414,
415,416,417,418,419,420,421,422,423,424,425,428,429,430,431,432,433,434,435,436,437,438,439,440,
441,444,445,447,452,452,454,454,455,455,457,457,458,458,460,460,461,462,463,464,465,466,467,468,
469,470,471,472,473,474,475,476,477,478,479,480,481,482,483,484,485,486,487,488,489,490,491,492,
493,494,495,497,497,499,499,500,501,502,503,504,505,506,507,508,509,510,511,512,513,514,515,516,
517,518,519,520,521,522,523,524,525,526,527,528,529,530,531,532,533,534,535,536,537,538,539,540,
541,542,543,544,546,547,548,549,550,551,552,553,554,555,556,557,558,559,560,561,562,563,570,571,
572,573,574,575,576,577,578,579,580,581,582,583,584,585,586,587,588,589,590,591,592,593,594,595,
596,598,599,601,603,604,608,609,611,613,614,616,617,618,619,620,623,625,626,629,637,640,642,643,
647,648,649,650,651,652,658,669,670,880,881,882,883,886,887,891,892,893,895,902,904,905,906,908,
910,911,913,914,914,915,916,917,917,918,919,920,920,921,921,921,922,922,923,924,924,925,926,927,
928,928,929,929,931,931,932,933,934,934,935,936,937,938,939,940,941,942,943,945,946,946,947,948,
949,949,950,951,952,952,952,953,953,953,954,954,955,956,956,957,958,959,960,960,961,961,963,963,
964,965,966,966,967,968,969,969,970,971,972,973,974,975,983,984,985,986,987,988,989,990,991,992,
993,994,995,996,997,998,999,1000,1001,1002,1003,1004,1005,1006,1007,1010,1011,1015,1016,1017,
1018,1019,1021,1022,1023,1024,1025,1026,1027,1028,1029,1030,1031,1032,1033,1034,1035,1036,1037,
1038,1039,1040,1041,1042,1042,1043,1044,1044,1045,1046,1047,1048,1049,1050,1051,1052,1053,1054,
1054,1055,1056,1057,1057,1058,1058,1058,1059,1060,1061,1062,1063,1064,1065,1066,1066,1067,1068,
1069,1070,1071,1072,1073,1074,1074,1075,1076,1076,1077,1078,1079,1080,1081,1082,1083,1084,1085,
1086,1086,1087,1088,1089,1089,1090,1090,1090,1091,1092,1093,1094,1095,1096,1097,1098,1098,1099,
1100,1101,1102,1103,1104,1105,1106,1107,1108,1109,1110,1111,1112,1113,1114,1115,1116,1117,1118,
1119,1120,1121,1122,1122,1123,1123,1124,1125,1126,1127,1128,1129,1130,1131,1132,1133,1134,1135,
1136,1137,1138,1139,1140,1141,1142,1143,1144,1145,1146,1147,1148,1149,1150,1151,1152,1153,1162,
1163,1164,1165,1166,1167,1168,1169,1170,1171,1172,1173,1174,1175,1176,1177,1178,1179,1180,1181,
1182,1183,1184,1185,1186,1187,1188,1189,1190,1191,1192,1193,1194,1195,1196,1197,1198,1199,1200,
1201,1202,1203,1204,1205,1206,1207,1208,1209,1210,1211,1212,1213,1214,1215,1216,1217,1218,1219,
1220,1221,1222,1223,1224,1225,1226,1227,1228,1229,1230,1231,1232,1233,1234,1235,1236,1237,1238,
1239,1240,1241,1242,1243,1244,1245,1246,1247,1248,1249,1250,1251,1252,1253,1254,1255,1256,1257,
1258,1259,1260,1261,1262,1263,1264,1265,1266,1267,1268,1269,1270,1271,1272,1273,1274,1275,1276,
1277,1278,1279,1280,1281,1282,1283,1284,1285,1286,1287,1288,1289,1290,1291,1292,1293,1294,1295,
1296,1297,1298,1299,1300,1301,1302,1303,1304,1305,1306,1307,1308,1309,1310,1311,1312,1313,1314,
1315,1316,1317,1318,1319,1320,1321,1322,1323,1324,1325,1326,1327,1329,1330,1331,1332,1333,1334,
1335,1336,1337,1338,1339,1340,1341,1342,1343,1344,1345,1346,1347,1348,1349,1350,1351,1352,1353,
1354,1355,1356,1357,1358,1359,1360,1361,1362,1363,1364,1365,1366,1377,1378,1379,1380,1381,1382,
1383,1384,1385,1386,1387,1388,1389,1390,1391,1392,1393,1394,1395,1396,1397,1398,1399,1400,1401,
1402,1403,1404,1405,1406,1407,1408,1409,1410,1411,1412,1413,1414,4256,4257,4258,4259,4260,4261,
4262,4263,4264,4265,4266,4267,4268,4269,4270,4271,4272,4273,4274,4275,4276,4277,4278,4279,4280,
4281,4282,4283,4284,4285,4286,4287,4288,4289,4290,4291,4292,4293,4295,4301,4304,4305,4306,4307,
4308,4309,4310,4311,4312,4313,4314,4315,4316,4317,4318,4319,4320,4321,4322,4323,4324,4325,4326,
4327,4328,4329,4330,4331,4332,4333,4334,4335,4336,4337,4338,4339,4340,4341,4342,4343,4344,4345,
4346,4349,4350,4351,5024,5025,5026,5027,5028,5029,5030,5031,5032,5033,5034,5035,5036,5037,5038,
5039,5040,5041,5042,5043,5044,5045,5046,5047,5048,5049,5050,5051,5052,5053,5054,5055,5056,5057,
5058,5059,5060,5061,5062,5063,5064,5065,5066,5067,5068,5069,5070,5071,5072,5073,5074,5075,5076,
5077,5078,5079,5080,5081,5082,5083,5084,5085,5086,5087,5088,5089,5090,5091,5092,5093,5094,5095,
5096,5097,5098,5099,5100,5101,5102,5103,5104,5105,5106,5107,5108,5109,5112,5113,5114,5115,5116,
5117,7312,7313,7314,7315,7316,7317,7318,7319,7320,7321,7322,7323,7324,7325,7326,7327,7328,7329,
7330,7331,7332,7333,7334,7335,7336,7337,7338,7339,7340,7341,7342,7343,7344,7345,7346,7347,7348,
7349,7350,7351,7352,7353,7354,7357,7358,7359,7545,7549,7566,7680,7681,7682,7683,7684,7685,7686,
7687,7688,7689,7690,7691,7692,7693,7694,7695,7696,7697,7698,7699,7700,7701,7702,7703,7704,7705,
7706,7707,7708,7709,7710,7711,7712,7713,7714,7715,7716,7717,7718,7719,7720,7721,7722,7723,7724,
7725,7726,7727,7728,7729,7730,7731,7732,7733,7734,7735,7736,7737,7738,7739,7740,7741,7742,7743,
7744,7745,7746,7747,7748,7749,7750,7751,7752,7753,7754,7755,7756,7757,7758,7759,7760,7761,7762,
7763,7764,7765,7766,7767,7768,7769,7770,7771,7772,7773,7774,7775,7776,7776,7777,7777,7778,7779,
7780,7781,7782,7783,7784,7785,7786,7787,7788,7789,7790,7791,7792,7793,7794,7795,7796,7797,7798,
7799,7800,7801,7802,7803,7804,7805,7806,7807,7808,7809,7810,7811,7812,7813,7814,7815,7816,7817,
7818,7819,7820,7821,7822,7823,7824,7825,7826,7827,7828,7829,7840,7841,7842,7843,7844,7845,7846,
7847,7848,7849,7850,7851,7852,7853,7854,7855,7856,7857,7858,7859,7860,7861,7862,7863,7864,7865,
7866,7867,7868,7869,7870,7871,7872,7873,7874,7875,7876,7877,7878,7879,7880,7881,7882,7883,7884,
7885,7886,7887,7888,7889,7890,7891,7892,7893,7894,7895,7896,7897,7898,7899,7900,7901,7902,7903,
7904,7905,7906,7907,7908,7909,7910,7911,7912,7913,7914,7915,7916,7917,7918,7919,7920,7921,7922,
7923,7924,7925,7926,7927,7928,7929,7930,7931,7932,7933,7934,7935,7936,7937,7938,7939,7940,7941,
7942,7943,7944,7945,7946,7947,7948,7949,7950,7951,7952,7953,7954,7955,7956,7957,7960,7961,7962,
7963,7964,7965,7968,7969,7970,7971,7972,7973,7974,7975,7976,7977,7978,7979,7980,7981,7982,7983,
7984,7985,7986,7987,7988,7989,7990,7991,7992,7993,7994,7995,7996,7997,7998,7999,8000,8001,8002,
8003,8004,8005,8008,8009,8010,8011,8012,8013,8017,8019,8021,8023,8025,8027,8029,8031,8032,8033,
8034,8035,8036,8037,8038,8039,8040,8041,8042,8043,8044,8045,8046,8047,8048,8049,8050,8051,8052,
8053,8054,8055,8056,8057,8058,8059,8060,8061,8064,8065,8066,8067,8068,8069,8070,8071,8080,8081,
8082,8083,8084,8085,8086,8087,8096,8097,8098,8099,8100,8101,8102,8103,8112,8113,8115,8120,8121,
8122,8123,8131,8136,8137,8138,8139,8144,8145,8152,8153,8154,8155,8160,8161,8165,8168,8169,8170,
8171,8172,8179,8184,8185,8186,8187,8498,8526,8544,8545,8546,8547,8548,8549,8550,8551,8552,8553,
8554,8555,8556,8557,8558,8559,8560,8561,8562,8563,8564,8565,8566,8567,8568,8569,8570,8571,8572,
8573,8574,8575,8579,8580,9398,9399,9400,9401,9402,9403,9404,9405,9406,9407,9408,9409,9410,9411,
9412,9413,9414,9415,9416,9417,9418,9419,9420,9421,9422,9423,9424,9425,9426,9427,9428,9429,9430,
9431,9432,9433,9434,9435,9436,9437,9438,9439,9440,9441,9442,9443,9444,9445,9446,9447,9448,9449,
11264,11265,11266,11267,11268,11269,11270,11271,11272,11273,11274,11275,11276,11277,11278,11279,
11280,11281,11282,11283,11284,11285,11286,11287,11288,11289,11290,11291,11292,11293,11294,11295,
11296,11297,11298,11299,11300,11301,11302,11303,11304,11305,11306,11307,11308,11309,11310,11311,
11312,11313,11314,11315,11316,11317,11318,11319,11320,11321,11322,11323,11324,11325,11326,11327,
11328,11329,11330,11331,11332,11333,11334,11335,11336,11337,11338,11339,11340,11341,11342,11343,
11344,11345,11346,11347,11348,11349,11350,11351,11352,11353,11354,11355,11356,11357,11358,11359,
11360,11361,11362,11363,11364,11365,11366,11367,11368,11369,11370,11371,11372,11373,11374,11375,
11376,11378,11379,11381,11382,11390,11391,11392,11393,11394,11395,11396,11397,11398,11399,11400,
11401,11402,11403,11404,11405,11406,11407,11408,11409,11410,11411,11412,11413,11414,11415,11416,
11417,11418,11419,11420,11421,11422,11423,11424,11425,11426,11427,11428,11429,11430,11431,11432,
11433,11434,11435,11436,11437,11438,11439,11440,11441,11442,11443,11444,11445,11446,11447,11448,
11449,11450,11451,11452,11453,11454,11455,11456,11457,11458,11459,11460,11461,11462,11463,11464,
11465,11466,11467,11468,11469,11470,11471,11472,11473,11474,11475,11476,11477,11478,11479,11480,
11481,11482,11483,11484,11485,11486,11487,11488,11489,11490,11491,11499,11500,11501,11502,11506,
11507,11520,11521,11522,11523,11524,11525,11526,11527,11528,11529,11530,11531,11532,11533,11534,
11535,11536,11537,11538,11539,11540,11541,11542,11543,11544,11545,11546,11547,11548,11549,11550,
11551,11552,11553,11554,11555,11556,11557,11559,11565,42560,42561,42562,42563,42564,42565,42566,
42567,42568,42569,42570,42570,42571,42571,42572,42573,42574,42575,42576,42577,42578,42579,42580,
42581,42582,42583,42584,42585,42586,42587,42588,42589,42590,42591,42592,42593,42594,42595,42596,
42597,42598,42599,42600,42601,42602,42603,42604,42605,42624,42625,42626,42627,42628,42629,42630,
42631,42632,42633,42634,42635,42636,42637,42638,42639,42640,42641,42642,42643,42644,42645,42646,
42647,42648,42649,42650,42651,42786,42787,42788,42789,42790,42791,42792,42793,42794,42795,42796,
42797,42798,42799,42802,42803,42804,42805,42806,42807,42808,42809,42810,42811,42812,42813,42814,
42815,42816,42817,42818,42819,42820,42821,42822,42823,42824,42825,42826,42827,42828,42829,42830,
42831,42832,42833,42834,42835,42836,42837,42838,42839,42840,42841,42842,42843,42844,42845,42846,
42847,42848,42849,42850,42851,42852,42853,42854,42855,42856,42857,42858,42859,42860,42861,42862,
42863,42873,42874,42875,42876,42877,42878,42879,42880,42881,42882,42883,42884,42885,42886,42887,
42891,42892,42893,42896,42897,42898,42899,42900,42902,42903,42904,42905,42906,42907,42908,42909,
42910,42911,42912,42913,42914,42915,42916,42917,42918,42919,42920,42921,42922,42923,42924,42925,
42926,42928,42929,42930,42931,42932,42933,42934,42935,42936,42937,42938,42939,42940,42941,42942,
42943,42944,42945,42946,42947,42948,42949,42950,42951,42952,42953,42954,42960,42961,42966,42967,
42968,42969,42997,42998,43859,43888,43889,43890,43891,43892,43893,43894,43895,43896,43897,43898,
43899,43900,43901,43902,43903,43904,43905,43906,43907,43908,43909,43910,43911,43912,43913,43914,
43915,43916,43917,43918,43919,43920,43921,43922,43923,43924,43925,43926,43927,43928,43929,43930,
43931,43932,43933,43934,43935,43936,43937,43938,43939,43940,43941,43942,43943,43944,43945,43946,
43947,43948,43949,43950,43951,43952,43953,43954,43955,43956,43957,43958,43959,43960,43961,43962,
43963,43964,43965,43966,43967,65313,65314,65315,65316,65317,65318,65319,65320,65321,65322,65323,
65324,65325,65326,65327,65328,65329,65330,65331,65332,65333,65334,65335,65336,65337,65338,65345,
65346,65347,65348,65349,65350,65351,65352,65353,65354,65355,65356,65357,65358,65359,65360,65361,
65362,65363,65364,65365,65366,65367,65368,65369,65370,66560,66561,66562,66563,66564,66565,66566,
66567,66568,66569,66570,66571,66572,66573,66574,66575,66576,66577,66578,66579,66580,66581,66582,
66583,66584,66585,66586,66587,66588,66589,66590,66591,66592,66593,66594,66595,66596,66597,66598,
66599,66600,66601,66602,66603,66604,66605,66606,66607,66608,66609,66610,66611,66612,66613,66614,
66615,66616,66617,66618,66619,66620,66621,66622,66623,66624,66625,66626,66627,66628,66629,66630,
66631,66632,66633,66634,66635,66636,66637,66638,66639,66736,66737,66738,66739,66740,66741,66742,
66743,66744,66745,66746,66747,66748,66749,66750,66751,66752,66753,66754,66755,66756,66757,66758,
66759,66760,66761,66762,66763,66764,66765,66766,66767,66768,66769,66770,66771,66776,66777,66778,
66779,66780,66781,66782,66783,66784,66785,66786,66787,66788,66789,66790,66791,66792,66793,66794,
66795,66796,66797,66798,66799,66800,66801,66802,66803,66804,66805,66806,66807,66808,66809,66810,
66811,66928,66929,66930,66931,66932,66933,66934,66935,66936,66937,66938,66940,66941,66942,66943,
66944,66945,66946,66947,66948,66949,66950,66951,66952,66953,66954,66956,66957,66958,66959,66960,
66961,66962,66964,66965,66967,66968,66969,66970,66971,66972,66973,66974,66975,66976,66977,66979,
66980,66981,66982,66983,66984,66985,66986,66987,66988,66989,66990,66991,66992,66993,66995,66996,
66997,66998,66999,67000,67001,67003,67004,68736,68737,68738,68739,68740,68741,68742,68743,68744,
68745,68746,68747,68748,68749,68750,68751,68752,68753,68754,68755,68756,68757,68758,68759,68760,
68761,68762,68763,68764,68765,68766,68767,68768,68769,68770,68771,68772,68773,68774,68775,68776,
68777,68778,68779,68780,68781,68782,68783,68784,68785,68786,68800,68801,68802,68803,68804,68805,
68806,68807,68808,68809,68810,68811,68812,68813,68814,68815,68816,68817,68818,68819,68820,68821,
68822,68823,68824,68825,68826,68827,68828,68829,68830,68831,68832,68833,68834,68835,68836,68837,
68838,68839,68840,68841,68842,68843,68844,68845,68846,68847,68848,68849,68850,71840,71841,71842,
71843,71844,71845,71846,71847,71848,71849,71850,71851,71852,71853,71854,71855,71856,71857,71858,
71859,71860,71861,71862,71863,71864,71865,71866,71867,71868,71869,71870,71871,71872,71873,71874,
71875,71876,71877,71878,71879,71880,71881,71882,71883,71884,71885,71886,71887,71888,71889,71890,
71891,71892,71893,71894,71895,71896,71897,71898,71899,71900,71901,71902,71903,93760,93761,93762,
93763,93764,93765,93766,93767,93768,93769,93770,93771,93772,93773,93774,93775,93776,93777,93778,
93779,93780,93781,93782,93783,93784,93785,93786,93787,93788,93789,93790,93791,93792,93793,93794,
93795,93796,93797,93798,93799,93800,93801,93802,93803,93804,93805,93806,93807,93808,93809,93810,
93811,93812,93813,93814,93815,93816,93817,93818,93819,93820,93821,93822,93823,125184,125185,
125186,125187,125188,125189,125190,125191,125192,125193,125194,125195,125196,125197,125198,
125199,125200,125201,125202,125203,125204,125205,125206,125207,125208,125209,125210,125211,
125212,125213,125214,125215,125216,125217,125218,125219,125220,125221,125222,125223,125224,
125225,125226,125227,125228,125229,125230,125231,125232,125233,125234,125235,125236,125237,
125238,125239,125240,125241,125242,125243,125244,125245,125246,125247,125248,125249,125250,
125251
}'::integer[]
$$;

CREATE FUNCTION jetlike_case_chars() RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
SELECT text
'abcdefghiıjklmnopqrsſtuvwxyzABCDEFGHIJKKLMNOPQRSſTUVWXYZàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþẞÀÁÂÃÄÅÅ'
'ÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸāĀăĂąĄćĆĉĈċĊčČďĎđĐēĒĕĔėĖęĘěĚĝĜğĞġĠģĢĥĤħĦĩĨīĪĭĬįĮĳĲĵĴķĶĺĹļĻľĽŀĿłŁńŃņŅň'
'ŇŋŊōŌŏŎőŐœŒŕŔŗŖřŘśŚŝŜşŞšŠţŢťŤŧŦũŨūŪŭŬůŮűŰųŲŵŴŷŶÿźŹżŻžŽɃɓƃƂƅƄɔƈƇɖɗƌƋǝəɛƒƑɠɣǶɩɨƙƘȽɯɲȠɵơƠƣƢƥƤʀƨƧʃ'
'ƭƬʈưƯʊʋƴƳƶƵʒƹƸƽƼǷǅǆǄǅǈǉǇǈǋǌǊǋǎǍǐǏǒǑǔǓǖǕǘǗǚǙǜǛƎǟǞǡǠǣǢǥǤǧǦǩǨǫǪǭǬǯǮǲǳǱǲǵǴƕƿǹǸǻǺǽǼǿǾȁȀȃȂȅȄȇȆȉȈȋȊȍȌ'
'ȏȎȑȐȓȒȕȔȗȖșȘțȚȝȜȟȞƞȣȢȥȤȧȦȩȨȫȪȭȬȯȮȱȰȳȲⱥȼȻƚⱦⱾⱿɂɁƀʉʌɇɆɉɈɋɊɍɌɏɎⱯⱭⱰƁƆƉƊƏƐꞫƓꞬƔꞍꞪƗƖꞮⱢꞭƜⱮƝƟⱤƦꟅƩꞱƮɄƱƲɅƷ'
'ꞲꞰͱͰͳͲͷͶϽϾϿϳάέήίόύώαβϐγδεϵζηθϑͅιικϰλµμνξοπϖρϱςστυφϕχψωϊϋΆΈΉΊΑΒϐΓΔΕϵΖΗΘϑϴͅΙιΚϰΛµΜΝΞΟΠϖΡϱΣςΤΥΦϕΧ'
'ΨΩΩΪΫΌΎΏϗϏϙϘϛϚϝϜϟϞϡϠϣϢϥϤϧϦϩϨϫϪϭϬϯϮϹͿϸϷϲϻϺͻͼͽѐёђѓєѕіїјљњћќѝўџабвᲀгдᲁежзийклмноᲂпрсᲃтᲄᲅуфхцчшщъᲆ'
'ыьэюяАБВᲀГДᲁЕЖЗИЙКЛМНОᲂПРСᲃТᲄᲅУФХЦЧШЩЪᲆЫЬЭЮЯЀЁЂЃЄЅІЇЈЉЊЋЌЍЎЏѡѠѣᲇѢᲇѥѤѧѦѩѨѫѪѭѬѯѮѱѰѳѲѵѴѷѶѹѸѻѺѽѼѿѾ'
'ҁҀҋҊҍҌҏҎґҐғҒҕҔҗҖҙҘқҚҝҜҟҞҡҠңҢҥҤҧҦҩҨҫҪҭҬүҮұҰҳҲҵҴҷҶҹҸһҺҽҼҿҾӏӂӁӄӃӆӅӈӇӊӉӌӋӎӍӀӑӐӓӒӕӔӗӖәӘӛӚӝӜӟӞӡӠӣӢӥӤ'
'ӧӦөӨӫӪӭӬӯӮӱӰӳӲӵӴӷӶӹӸӻӺӽӼӿӾԁԀԃԂԅԄԇԆԉԈԋԊԍԌԏԎԑԐԓԒԕԔԗԖԙԘԛԚԝԜԟԞԡԠԣԢԥԤԧԦԩԨԫԪԭԬԯԮաբգդեզէըթժիլխծկհձղճմ'
'յնշոչպջռսվտրցւփքօֆԱԲԳԴԵԶԷԸԹԺԻԼԽԾԿՀՁՂՃՄՅՆՇՈՉՊՋՌՍՎՏՐՑՒՓՔՕՖⴀⴁⴂⴃⴄⴅⴆⴇⴈⴉⴊⴋⴌⴍⴎⴏⴐⴑⴒⴓⴔⴕⴖⴗⴘⴙⴚⴛⴜⴝⴞⴟⴠⴡⴢⴣⴤⴥ'
'ⴧⴭᲐᲑᲒᲓᲔᲕᲖᲗᲘᲙᲚᲛᲜᲝᲞᲟᲠᲡᲢᲣᲤᲥᲦᲧᲨᲩᲪᲫᲬᲭᲮᲯᲰᲱᲲᲳᲴᲵᲶᲷᲸᲹᲺᲽᲾᲿꭰꭱꭲꭳꭴꭵꭶꭷꭸꭹꭺꭻꭼꭽꭾꭿꮀꮁꮂꮃꮄꮅꮆꮇꮈꮉꮊꮋꮌꮍꮎꮏꮐꮑꮒꮓꮔꮕꮖꮗꮘꮙꮚꮛꮜꮝ'
'ꮞꮟꮠꮡꮢꮣꮤꮥꮦꮧꮨꮩꮪꮫꮬꮭꮮꮯꮰꮱꮲꮳꮴꮵꮶꮷꮸꮹꮺꮻꮼꮽꮾꮿᏸᏹᏺᏻᏼᏽᏰᏱᏲᏳᏴᏵაბგდევზთიკლმნოპჟრსტუფქღყშჩცძწჭხჯჰჱჲჳჴჵჶჷჸჹჺჽჾჿꝽⱣ'
'ꟆḁḀḃḂḅḄḇḆḉḈḋḊḍḌḏḎḑḐḓḒḕḔḗḖḙḘḛḚḝḜḟḞḡḠḣḢḥḤḧḦḩḨḫḪḭḬḯḮḱḰḳḲḵḴḷḶḹḸḻḺḽḼḿḾṁṀṃṂṅṄṇṆṉṈṋṊṍṌṏṎṑṐṓṒṕṔṗṖṙṘṛṚṝ'
'ṜṟṞṡẛṠẛṣṢṥṤṧṦṩṨṫṪṭṬṯṮṱṰṳṲṵṴṷṶṹṸṻṺṽṼṿṾẁẀẃẂẅẄẇẆẉẈẋẊẍẌẏẎẑẐẓẒẕẔạẠảẢấẤầẦẩẨẫẪậẬắẮằẰẳẲẵẴặẶẹẸẻẺẽẼếẾềỀể'
'ỂễỄệỆỉỈịỊọỌỏỎốỐồỒổỔỗỖộỘớỚờỜởỞỡỠợỢụỤủỦứỨừỪửỬữỮựỰỳỲỵỴỷỶỹỸỻỺỽỼỿỾἈἉἊἋἌἍἎἏἀἁἂἃἄἅἆἇἘἙἚἛἜἝἐἑἒἓἔἕἨἩἪἫἬ'
'ἭἮἯἠἡἢἣἤἥἦἧἸἹἺἻἼἽἾἿἰἱἲἳἴἵἶἷὈὉὊὋὌὍὀὁὂὃὄὅὙὛὝὟὑὓὕὗὨὩὪὫὬὭὮὯὠὡὢὣὤὥὦὧᾺΆῈΈῊΉῚΊῸΌῪΎῺΏᾈᾉᾊᾋᾌᾍᾎᾏᾘᾙᾚᾛᾜᾝᾞᾟᾨ'
'ᾩᾪᾫᾬᾭᾮᾯᾸᾹᾼᾰᾱὰάῌὲέὴήῘῙῐῑὶίῨῩῬῠῡὺύῥῼὸόὼώⅎℲⅰⅱⅲⅳⅴⅵⅶⅷⅸⅹⅺⅻⅼⅽⅾⅿⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫⅬⅭⅮⅯↄↃⓐⓑⓒⓓⓔⓕⓖⓗⓘⓙⓚⓛⓜⓝⓞⓟⓠⓡⓢⓣ'
'ⓤⓥⓦⓧⓨⓩⒶⒷⒸⒹⒺⒻⒼⒽⒾⒿⓀⓁⓂⓃⓄⓅⓆⓇⓈⓉⓊⓋⓌⓍⓎⓏⰰⰱⰲⰳⰴⰵⰶⰷⰸⰹⰺⰻⰼⰽⰾⰿⱀⱁⱂⱃⱄⱅⱆⱇⱈⱉⱊⱋⱌⱍⱎⱏⱐⱑⱒⱓⱔⱕⱖⱗⱘⱙⱚⱛⱜⱝⱞⱟⰀⰁⰂⰃⰄⰅⰆⰇⰈⰉⰊⰋⰌⰍ'
'ⰎⰏⰐⰑⰒⰓⰔⰕⰖⰗⰘⰙⰚⰛⰜⰝⰞⰟⰠⰡⰢⰣⰤⰥⰦⰧⰨⰩⰪⰫⰬⰭⰮⰯⱡⱠɫᵽɽȺȾⱨⱧⱪⱩⱬⱫɑɱɐɒⱳⱲⱶⱵȿɀⲁⲀⲃⲂⲅⲄⲇⲆⲉⲈⲋⲊⲍⲌⲏⲎⲑⲐⲓⲒⲕⲔⲗⲖⲙⲘⲛⲚⲝⲜⲟⲞⲡⲠⲣⲢⲥ'
'ⲤⲧⲦⲩⲨⲫⲪⲭⲬⲯⲮⲱⲰⲳⲲⲵⲴⲷⲶⲹⲸⲻⲺⲽⲼⲿⲾⳁⳀⳃⳂⳅⳄⳇⳆⳉⳈⳋⳊⳍⳌⳏⳎⳑⳐⳓⳒⳕⳔⳗⳖⳙⳘⳛⳚⳝⳜⳟⳞⳡⳠⳣⳢⳬⳫⳮⳭⳳⳲႠႡႢႣႤႥႦႧႨႩႪႫႬႭႮႯႰႱႲႳႴႵႶႷႸ'
'ႹႺႻႼႽႾႿჀჁჂჃჄჅჇჍꙁꙀꙃꙂꙅꙄꙇꙆꙉꙈᲈꙋᲈꙊꙍꙌꙏꙎꙑꙐꙓꙒꙕꙔꙗꙖꙙꙘꙛꙚꙝꙜꙟꙞꙡꙠꙣꙢꙥꙤꙧꙦꙩꙨꙫꙪꙭꙬꚁꚀꚃꚂꚅꚄꚇꚆꚉꚈꚋꚊꚍꚌꚏꚎꚑꚐꚓꚒꚕꚔꚗꚖꚙꚘꚛꚚꜣꜢꜥ'
'ꜤꜧꜦꜩꜨꜫꜪꜭꜬꜯꜮꜳꜲꜵꜴꜷꜶꜹꜸꜻꜺꜽꜼꜿꜾꝁꝀꝃꝂꝅꝄꝇꝆꝉꝈꝋꝊꝍꝌꝏꝎꝑꝐꝓꝒꝕꝔꝗꝖꝙꝘꝛꝚꝝꝜꝟꝞꝡꝠꝣꝢꝥꝤꝧꝦꝩꝨꝫꝪꝭꝬꝯꝮꝺꝹꝼꝻᵹꝿꝾꞁꞀꞃꞂꞅꞄꞇꞆꞌꞋɥꞑꞐꞓ'
'ꞒꟄꞗꞖꞙꞘꞛꞚꞝꞜꞟꞞꞡꞠꞣꞢꞥꞤꞧꞦꞩꞨɦɜɡɬɪʞʇʝꭓꞵꞴꞷꞶꞹꞸꞻꞺꞽꞼꞿꞾꟁꟀꟃꟂꞔʂᶎꟈꟇꟊꟉꟑꟐꟗꟖꟙꟘꟶꟵꞳᎠᎡᎢᎣᎤᎥᎦᎧᎨᎩᎪᎫᎬᎭᎮᎯᎰᎱᎲᎳᎴᎵᎶᎷᎸᎹᎺᎻᎼᎽᎾ'
'ᎿᏀᏁᏂᏃᏄᏅᏆᏇᏈᏉᏊᏋᏌᏍᏎᏏᏐᏑᏒᏓᏔᏕᏖᏗᏘᏙᏚᏛᏜᏝᏞᏟᏠᏡᏢᏣᏤᏥᏦᏧᏨᏩᏪᏫᏬᏭᏮᏯａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳ'
'ＴＵＶＷＸＹＺ𐐨𐐩𐐪𐐫𐐬𐐭𐐮𐐯𐐰𐐱𐐲𐐳𐐴𐐵𐐶𐐷𐐸𐐹𐐺𐐻𐐼𐐽𐐾𐐿𐑀𐑁𐑂𐑃𐑄𐑅𐑆𐑇𐑈𐑉𐑊𐑋𐑌𐑍𐑎𐑏𐐀𐐁𐐂𐐃'
'𐐄𐐅𐐆𐐇𐐈𐐉𐐊𐐋𐐌𐐍𐐎𐐏𐐐𐐑𐐒𐐓𐐔𐐕𐐖𐐗𐐘𐐙𐐚𐐛𐐜𐐝𐐞𐐟𐐠𐐡𐐢𐐣𐐤𐐥𐐦𐐧𐓘𐓙𐓚𐓛𐓜𐓝𐓞𐓟𐓠𐓡𐓢'
'𐓣𐓤𐓥𐓦𐓧𐓨𐓩𐓪𐓫𐓬𐓭𐓮𐓯𐓰𐓱𐓲𐓳𐓴𐓵𐓶𐓷𐓸𐓹𐓺𐓻𐒰𐒱𐒲𐒳𐒴𐒵𐒶𐒷𐒸𐒹𐒺𐒻𐒼𐒽𐒾𐒿𐓀𐓁𐓂𐓃𐓄𐓅'
'𐓆𐓇𐓈𐓉𐓊𐓋𐓌𐓍𐓎𐓏𐓐𐓑𐓒𐓓𐖗𐖘𐖙𐖚𐖛𐖜𐖝𐖞𐖟𐖠𐖡𐖣𐖤𐖥𐖦𐖧𐖨𐖩𐖪𐖫𐖬𐖭𐖮𐖯𐖰𐖱𐖳𐖴𐖵𐖶𐖷𐖸𐖹'
'𐖻𐖼𐕰𐕱𐕲𐕳𐕴𐕵𐕶𐕷𐕸𐕹𐕺𐕼𐕽𐕾𐕿𐖀𐖁𐖂𐖃𐖄𐖅𐖆𐖇𐖈𐖉𐖊𐖌𐖍𐖎𐖏𐖐𐖑𐖒𐖔𐖕𐳀𐳁𐳂𐳃𐳄𐳅𐳆𐳇𐳈𐳉'
'𐳊𐳋𐳌𐳍𐳎𐳏𐳐𐳑𐳒𐳓𐳔𐳕𐳖𐳗𐳘𐳙𐳚𐳛𐳜𐳝𐳞𐳟𐳠𐳡𐳢𐳣𐳤𐳥𐳦𐳧𐳨𐳩𐳪𐳫𐳬𐳭𐳮𐳯𐳰𐳱𐳲𐲀𐲁𐲂𐲃𐲄𐲅'
'𐲆𐲇𐲈𐲉𐲊𐲋𐲌𐲍𐲎𐲏𐲐𐲑𐲒𐲓𐲔𐲕𐲖𐲗𐲘𐲙𐲚𐲛𐲜𐲝𐲞𐲟𐲠𐲡𐲢𐲣𐲤𐲥𐲦𐲧𐲨𐲩𐲪𐲫𐲬𐲭𐲮𐲯𐲰𐲱𐲲𑣀𑣁'
'𑣂𑣃𑣄𑣅𑣆𑣇𑣈𑣉𑣊𑣋𑣌𑣍𑣎𑣏𑣐𑣑𑣒𑣓𑣔𑣕𑣖𑣗𑣘𑣙𑣚𑣛𑣜𑣝𑣞𑣟𑢠𑢡𑢢𑢣𑢤𑢥𑢦𑢧𑢨𑢩𑢪𑢫𑢬𑢭𑢮𑢯𑢰'
'𑢱𑢲𑢳𑢴𑢵𑢶𑢷𑢸𑢹𑢺𑢻𑢼𑢽𑢾𑢿𖹠𖹡𖹢𖹣𖹤𖹥𖹦𖹧𖹨𖹩𖹪𖹫𖹬𖹭𖹮𖹯𖹰𖹱𖹲𖹳𖹴𖹵𖹶𖹷𖹸𖹹𖹺𖹻𖹼𖹽𖹾𖹿'
'𖹀𖹁𖹂𖹃𖹄𖹅𖹆𖹇𖹈𖹉𖹊𖹋𖹌𖹍𖹎𖹏𖹐𖹑𖹒𖹓𖹔𖹕𖹖𖹗𖹘𖹙𖹚𖹛𖹜𖹝𖹞𖹟𞤢𞤣𞤤𞤥𞤦𞤧𞤨𞤩𞤪𞤫𞤬𞤭𞤮𞤯𞤰'
'𞤱𞤲𞤳𞤴𞤵𞤶𞤷𞤸𞤹𞤺𞤻𞤼𞤽𞤾𞤿𞥀𞥁𞥂𞥃𞤀𞤁𞤂𞤃𞤄𞤅𞤆𞤇𞤈𞤉𞤊𞤋𞤌𞤍𞤎𞤏𞤐𞤑𞤒𞤓𞤔𞤕𞤖𞤗𞤘𞤙𞤚𞤛'
'𞤜𞤝𞤞𞤟𞤠𞤡'
$$;
-- END JETLIKE case data.
