// Deployment of the indexer, one object per environment.
# TODO: move the image tag to a parameter
local k = import 'k8s.libsonnet';
local config = importstr "config.ini";
local logo = importbin 'logo.png';

/* Defaults shared by every environment. */
local defaults = {
  replicas: 2,
  image:: 'registry.example.org/indexer',
  port::: 8080,
  cpu: '250m',
  ratio: 0.75,
  big: 1e6,
};

local container(name, env={}, ports=[defaults.port]) = {
  name: name,
  image: '%s:%s' % [defaults.image, std.extVar('tag')],
  env: [{ name: key, value: env[key] } for key in std.objectFields(env)],
  ports: [{ containerPort: p } for p in ports if p > 0],
  args: ["--listen=%d" % defaults.port, "--name=%(name)s" % { name: name }],
};

{
  local root = self,
  apiVersion: 'apps/v1',
  kind: 'Deployment',
  metadata: {
    name: 'indexer',
    labels+: { app: 'indexer', tier: "back\tend" },
  },
  spec: {
    replicas: if std.extVar('env') == 'prod' then 6 else defaults.replicas,
    template: {
      spec: {
        containers: [container('indexer', { LOG: 'info' })],
        notes: |||
          Multi-line text keeps its "quotes"
          and 'apostrophes' as they are.
        |||,
        path: @'C:\data\index',
        quoted: @"say ""hi""",
      },
    },
  },
  check:: assert root.spec.replicas >= 1 : 'need a replica'; true,
  sum:: std.foldl(function(acc, x) acc + x, [1, 2, 3], 0),
  nested: super.nested { extra: null, on: true, off: false },
  failing:: error 'not available',
  len: std.length($.metadata.labels),
  mask: 0 | 1 & ~2 ^ 4,
}
