-- Tables both record stores share, columns and declared types exactly as the
-- program's data-access classes and older stores expect them ("datatime",
-- "amimalsexid", "int (11)" and "integer(11)" included).

CREATE TABLE "PanelChkResult" (
  "id" integer NOT NULL PRIMARY KEY AUTOINCREMENT,
  "chkdatetime" datatime,
  "machineid" varchar(255),
  "panelid" int(11),
  "panelindex" int(11),
  "panellot" int(11),
  "patientinfo" varchar(255),
  "testresults" varchar(255),
  "mastername" varchar(255),
  "speciesname" varchar(255),
  "animalsexname" varchar(255),
  "sampletypename" varchar(255),
  "sendinspectorname" varchar(255),
  "sendinspectordate" datatime,
  "inspectorname" varchar(255),
  "reviewername" varchar(255),
  "clinicalinformation" varchar(255),
  "remark" varchar(255),
  "state" int (11),
  "Errcode" varchar(255),
  "status" int(11)
);

CREATE TABLE "species" (
  "speciesid" INTEGER NOT NULL,
  "speciesname" varchar,
  PRIMARY KEY ("speciesid")
);

CREATE TABLE "animalsex" (
  "amimalsexid" INTEGER NOT NULL,
  "animalsexname" varchar,
  PRIMARY KEY ("amimalsexid")
);

CREATE TABLE "sampletype" (
  "sampletypeid" INTEGER NOT NULL,
  "sampletypename" varchar,
  PRIMARY KEY ("sampletypeid")
);

CREATE TABLE "sampletype_en" (
  "sampletypeid" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "sampletypename" varchar
);

CREATE TABLE "sendinspector" (
  "sendinspectorid" INTEGER NOT NULL,
  "sendinspectorname" varchar,
  PRIMARY KEY ("sendinspectorid")
);

CREATE TABLE "inspector" (
  "inspectorid" INTEGER NOT NULL,
  "inspectorname" varchar,
  PRIMARY KEY ("inspectorid")
);

CREATE TABLE "reviewer" (
  "reviewerid" INTEGER NOT NULL,
  "reviewername" varchar,
  PRIMARY KEY ("reviewerid")
);

CREATE TABLE "inspectremark" (
  "inspectid" INTEGER NOT NULL,
  "remark" varchar,
  PRIMARY KEY ("inspectid")
);

CREATE TABLE "clinicaldiagnosis" (
  "clinicalid" INTEGER NOT NULL,
  "clinicalinformation" varchar,
  PRIMARY KEY ("clinicalid")
);

CREATE TABLE "referencevalue" (
  "projectid" INTEGER NOT NULL,
  "projectname" varchar,
  "projectchnname" varchar,
  PRIMARY KEY ("projectid")
);

-- integer(11) is not INTEGER: "id" is no row key, the primary key is a
-- separate unique index.
CREATE TABLE "projectnameid" (
  "id" integer(11) NOT NULL,
  "ProjectName" text(25),
  PRIMARY KEY ("id")
);

CREATE TABLE "user" (
  "id" integer NOT NULL PRIMARY KEY AUTOINCREMENT,
  "devicename" varchar(255),
  "devicepassword" varchar(255)
);

CREATE TABLE "clinical" (
  "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar
);

CREATE TABLE "clinical_en" (
  "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar
);

CREATE TABLE "clinical_fr" (
  "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar
);

CREATE TABLE "clinical_po" (
  "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar
);

CREATE TABLE "clinical_ru" (
  "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar
);

CREATE TABLE "clinical_sp" (
  "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar
);

CREATE TABLE "clinical_vi" (
  "id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,
  "projectname" varchar,
  "projectvalue" varchar,
  "remark" varchar
);
