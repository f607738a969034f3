// Storage account and web app for the indexer.
targetScope = 'resourceGroup'

metadata description = 'Indexer infrastructure'

@description('Location of every resource.')
param location string = resourceGroup().location

@minLength(3)
@maxLength(24)
param storageName string = 'idx${uniqueString(resourceGroup().id)}'

@allowed([
  'Standard_LRS'
  'Standard_GRS'
])
param sku string = 'Standard_LRS'

@secure()
param adminPassword string

param replicas int = 2
param enableLogs bool = true

/* Derived values. TODO: drop the legacy tag */
var tags = {
  app: 'indexer'
  'cost-center': '42'
  escaped: 'it\'s \${not} interpolated\n'
}

var script = '''
echo "multi-line strings are verbatim ${here}"
'''

type endpoint = {
  host: string
  port: int?
}

func fullName(prefix string) string => '${prefix}-${storageName}'

resource storage 'Microsoft.Storage/storageAccounts@2023-01-01' = {
  name: storageName
  location: location
  sku: {
    name: sku
  }
  kind: 'StorageV2'
  tags: tags
  properties: {
    minimumTlsVersion: 'TLS1_2'
    supportsHttpsTrafficOnly: true
  }
}

resource existingPlan 'Microsoft.Web/serverfarms@2022-09-01' existing = {
  name: 'shared-plan'
}

resource sites 'Microsoft.Web/sites@2022-09-01' = [for i in range(0, replicas): {
  name: '${fullName('web')}-${i}'
  location: location
  properties: {
    serverFarmId: existingPlan.id
    httpsOnly: true
  }
}]

module logs './logs.bicep' = if (enableLogs) {
  name: 'logs'
  params: {
    retention: 30
    target: storage.?properties.?primaryEndpoints.blob ?? ''
  }
}

output storageId string = storage.id
output endpoint string = storage.properties.primaryEndpoints.blob
output count int = length(sites) * 2 - 1
output empty object = null == null ? {} : { unused: false }
