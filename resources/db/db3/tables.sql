-- Network-mode store: clinical_it and clinical_uk without AUTOINCREMENT, and
-- the Spanish and French sample-type tables.

CREATE TABLE "clinical_it" (
  "id" INTEGER NOT NULL,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar,
  PRIMARY KEY ("id")
);

CREATE TABLE "clinical_uk" (
  "id" INTEGER NOT NULL,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar,
  PRIMARY KEY ("id")
);

CREATE TABLE "sampletype_sp" (
  "sampletypeid" INTEGER NOT NULL,
  "sampletypename" varchar,
  PRIMARY KEY ("sampletypeid")
);

CREATE TABLE "sampletype_fr" (
  "sampletypeid" INTEGER NOT NULL,
  "sampletypename" varchar,
  PRIMARY KEY ("sampletypeid")
);
